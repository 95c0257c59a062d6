/*
 * Checks the screen stack: what returns when going back, what a push saves, and how moves queue
 * during a transition. The screens count their visits through the properties the navigator saves
 * and restores, which tells a restored screen from a fresh one. The last test checks the app bar's
 * left side.
 */
#include "ui/navigation/BaseScreen.h"
#include "ui/navigation/ClStackScreenNavigator.h"

#include "support/TestSupport.h"

namespace {

class CountingScreen : public StackScreen {
public:
    explicit CountingScreen(Screens::Id id) : StackScreen(id, {}) {}

    int visits = 1;

protected:
    QVariantMap screenProperties() override { return {{"visits", visits}}; }
    // A restored screen shows one more than was saved, so 2 means back with its state and 1 means
    // built afresh.
    void restoreProperties() override { visits = restoredProperties()["visits"].toInt() + 1; }
};

class Navigator : public testing::Test {
protected:
    Navigator()
    {
        Scheduler::setSpeed(10);
        for (const Screens::Id id : {Screens::MAIN, Screens::MENU, Screens::CART})
            navigator.addScreen(id, [id] { return new CountingScreen(id); });
        navigator.pushScreen(Screens::MAIN, {}, {});
    }

    // The last frame is the one on top, which during a transition can differ from the screen asked
    // for last.
    Screens::Id shownId() { return navigator.frames()->rows().last().record.value<StackScreen *>()->id(); }

    ClStackScreenNavigator navigator;
};

} // namespace

TEST_F(Navigator, GoingBackRestoresDataAndStateAndSkipsDestroyedEntries)
{
    navigator.pushScreen(Screens::MENU, "pizza", {});
    navigator.pushScreen(Screens::CART, {}, {});
    navigator.pushScreen(Screens::CART, {}, {});
    navigator.findAndDestroy(Screens::CART);
    EXPECT_EQ(navigator.stackCount(), 3);

    navigator.popScreen({});
    // The covered cart was destroyed, so one step back from the upper cart reaches the menu, with
    // the data it was pushed with.
    EXPECT_EQ(navigator.activeScreen()->data().toString(), "pizza");
    EXPECT_EQ(static_cast<CountingScreen *>(navigator.activeScreen())->visits, 2);

    navigator.popScreen({});
    // One pop more than there are screens above the root; the main screen has to stay.
    navigator.popScreen({});
    EXPECT_EQ(navigator.activeScreenId(), Screens::MAIN);
}

TEST_F(Navigator, APushWithoutSavedStateStartsTheCoveredScreenAfreshButABrowsingOneKeepsItsOwn)
{
    const auto visitsAfterBack = [&](Screens::Id covered) {
        // Resets the stack to the one screen under test, so the second call does not depend on the
        // first.
        navigator.popToRootScreenAndReplace(covered, {});
        navigator.pushScreen(Screens::CART, {}, {}, false);
        navigator.popScreen({});
        return static_cast<CountingScreen *>(navigator.activeScreen())->visits;
    };
    EXPECT_EQ(visitsAfterBack(Screens::MAIN), 1);
    EXPECT_EQ(visitsAfterBack(Screens::MENU), 2);
}

TEST_F(Navigator, AMoveDuringATransitionWaitsItsTurn)
{
    navigator.pushScreen(Screens::MENU, {}, Transition::slideLeft());
    navigator.pushScreen(Screens::CART, {}, Transition::slideLeft());
    // The second push came while the menu was sliding in, so it waits and the menu is still on
    // top.
    EXPECT_EQ(shownId(), Screens::MENU);

    ASSERT_TRUE(waitUntil([&] { return !navigator.isTransitionActive(); }));
    EXPECT_EQ(shownId(), Screens::CART);
    EXPECT_EQ(navigator.prevScreenId(), Screens::MENU);
    // Both moves are done, and the frames of the screens left behind are gone.
    EXPECT_EQ(navigator.frames()->count(), 1);
}

TEST(AppBar, ItsLeftSideTakesBackAndMenuInTheOrderGiven)
{
    using enum Operations::Operation;
    const QList<std::pair<QList<Operations::Operation>, QList<int>>> cases{
        {{BACK, MENU, CART}, {BACK, MENU}}, {{CART, MENU, BACK}, {MENU, BACK}}, {{CART}, {}}};
    // The cart is not a left button and drops out; {CART, MENU, BACK} leaves {MENU, BACK}, in the
    // given order.
    for (const auto &[buttons, left] : cases)
        EXPECT_EQ(BaseScreen(Screens::MAIN, {}, buttons).leftButtons(), left);
}
