/*
 * Drives the popups as a user would, with taps, drags, keys and the wheel, and checks three
 * things: the events they report, the popups left in the layer and the log of the screen beneath.
 * Popups opened through open() have their events recorded in m_events, while toasts and the busy
 * popup are opened by their own classes and are checked through the layer. Closing takes time, so
 * a settle() stands before checks that a popup has gone. Where it is left out between two steps,
 * the second is meant to hit a popup that is still leaving.
 */
#include "PopupsFixture.h"

#include "core/LocalesManager.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/BusyPopup.h"
#include "ui/popups/ClBusyLoader.h"
#include "ui/popups/InfoPopup.h"
#include "ui/popups/SearchDrawer.h"
#include "ui/popups/Toast.h"

#include <QElapsedTimer>
#include <QTest>

using namespace std::chrono_literals;
using namespace Operations;
using testing::ElementsAre;
using testing::IsEmpty;

using Popups = PopupsFixture;

TEST_F(Popups, AnAlertReportsOnlyTheFirstPress)
{
    open<AlertPopup>(AlertPopup::Content{
        .title = "Not paid", .buttons = {{"Cancel", CANCEL_ORDER}, {"Cash", PAY_BY_MONEY}}, .request = 7});
    tap(kOverlay);
    // No settle() between the two presses, so the second one meets an alert that is already
    // closing.
    tapOn("Cash");
    tapOn("Cancel");
    settle();

    // The tap on the overlay adds no event either, so a tap beside an alert is no answer.
    ASSERT_THAT(operations(), ElementsAre(PAY_BY_MONEY));
    EXPECT_EQ(m_events[0].screen, Screens::POPUP_ALERT);
    EXPECT_EQ(m_events[0].item, 7);
    EXPECT_THAT(m_layer.popups(), IsEmpty());
    EXPECT_EQ(logged(), "");
}

TEST_F(Popups, TheBackKeyClosesTheTopAlertSilently)
{
    // The lower alert must survive the first press of the back key and go at the second.
    auto *under = open<AlertPopup>(AlertPopup::Content{.buttons = {{"Update", UPDATE}}});
    open<AlertPopup>(AlertPopup::Content{.buttons = {{"OK", REPEAT}}});
    EXPECT_EQ(label("OK")->property("styleName"), "style-button-quiet-gray");
    EXPECT_TRUE(m_layer.pressBackKey());
    settle();
    EXPECT_THAT(m_layer.popups(), ElementsAre(under));
    EXPECT_TRUE(m_layer.pressBackKey());
    settle();
    EXPECT_THAT(m_layer.popups(), IsEmpty());
    // Both alerts had a button with an operation, yet closing by the back key reports neither.
    EXPECT_THAT(m_events, IsEmpty());
}

TEST_F(Popups, TheKeyboardCannotReachTheScreenUnderAModalPopup)
{
    ClBusyLoader loader;
    // Pressed before the popup exists, so that the screen can already hold the focus when the
    // popup comes.
    QTest::keyClick(&m_window, Qt::Key_Tab);
    loader.request({});
    settle();
    // Space would press whatever has the focus and Tab moves it on. Several rounds catch a focus
    // that slips back to the screen after a full turn.
    for (int round = 0; round < 3; ++round) {
        QTest::keyClick(&m_window, Qt::Key_Space);
        QTest::keyClick(&m_window, Qt::Key_Tab);
    }
    EXPECT_EQ(logged(), "");
}

TEST_F(Popups, ALongAlertScrollsItsTextAndKeepsLongButtonsWhole)
{
    const QString text = QString("<b>Заказ</b> не оплачен. ").repeated(150);
    const QStringList labels{"ОТМЕНИТЬ ЗАКАЗ", "ПОВТОРИТЬ ОПЛАТУ", "ОПЛАТИТЬ НАЛИЧНЫМИ"};
    open<AlertPopup>(AlertPopup::Content{
        .title = "Title", .icon = "alert-error", .text = text, .buttons = {{labels[0]}, {labels[1]}, {labels[2]}}});

    // The content has a title, yet no visible label shows it here.
    EXPECT_FALSE(label("Title"));
    for (const QString &button : labels) {
        // However long the text is, the buttons must lie wholly on the stage of 360 by 640, with
        // no label cut short.
        EXPECT_TRUE(QRect({}, kStage).contains(placeOf(button)));
        EXPECT_FALSE(label(button)->property("truncated").toBool());
    }
    // One notch of the wheel, a delta of 120, moves the text by 90 points.
    const int top = placeOf(text).top();
    wheel({180, 300}, {0, -120});
    EXPECT_EQ(placeOf(text).top(), top - 90);
}

TEST_F(Popups, AToastLeavesTheScreenUsableAndGoesAtATap)
{
    // Toasts leave by themselves after a time, and both must still be there when the drag below is
    // over.
    Scheduler::setSpeed(1);
    Toast::showToast("Lower");
    Toast::showError("CODE_WITHOUT_TEXT");
    settle();
    EXPECT_TRUE(label("Something wrong!"));
    EXPECT_EQ(PopupLayer::opened<Toast>().last()->text(), "") << "the table's empty text, not the general error's";

    tap(kOverlay);
    const QPoint onToast = placeOf("Something wrong!").center();
    // Pressed and released on the same toast, 40 points apart, which is too far to count as a tap.
    drag(onToast, onToast + QPoint(40, 0));
    settle();
    EXPECT_EQ(m_layer.popups().size(), 2) << "a drag is no tap";
    tapOn("Something wrong!");
    settle();
    // A single entry: the tap beside the toasts reached the screen, while the drag and the tap on
    // the toast did not.
    EXPECT_EQ(logged(), "screen");
    ASSERT_EQ(m_layer.popups().size(), 1);
    EXPECT_EQ(PopupLayer::opened<Toast>().first()->text(), "Lower");
}

TEST_F(Popups, ADelayedToastStaysItsFullTimeAndCutsOffALongText)
{
    const QString text = QString("A long message. ").repeated(15);
    QElapsedTimer timer;
    timer.start();
    // The last argument is a delay, so the layer is still empty right after the call.
    Toast::showToast(text, "Title", {}, 3s);
    EXPECT_THAT(m_layer.popups(), IsEmpty());

    ASSERT_TRUE(waitUntil([&] { return label(text) != nullptr; }));
    // The clipping item is two levels above the label, so a change in the nesting of the toast's
    // view has to be followed here.
    const QQuickItem *textGroup = label(text)->parentItem()->parentItem();
    EXPECT_TRUE(textGroup->clip());
    EXPECT_EQ(textGroup->height(), 80);
    // The label keeps its full height and the group shows only the first 80 points of it.
    EXPECT_GT(label(text)->height(), 80);
    ASSERT_TRUE(waitUntil([&] { return m_layer.popups().isEmpty(); }));
    // The delay accounts for 3 of the 6 seconds and the toast's own stay for the rest.
    EXPECT_GE(timer.elapsed(), Scheduler::scaled(6s).count());
}

TEST_F(Popups, TheBusyPopupNamesTheOldestRequestAndStaysUntilTheLastReply)
{
    LocalesManager::shared().addLocales(jsonOf(R"({"en_US": {"LOADER_S_A": "First", "LOADER_S_B": "Second"}})"));
    ClBusyLoader loader;
    // Removing an id that was never requested must not bring up the popup.
    loader.removeRequestById("unknown");
    EXPECT_THAT(m_layer.popups(), IsEmpty());

    loader.request({"S", "A", "1"});
    loader.request({"S", "B", "2"});
    loader.request({"S", "B", "3"});
    // Leaves requests 1 and 3. The caption stays with 1, the oldest, and becomes that of 3 once 1
    // is answered.
    loader.removeRequestById("2");
    tap(kOverlay);
    // The busy popup takes the key, so the call returns true, but it does not close.
    EXPECT_TRUE(m_layer.pressBackKey());
    settle();
    EXPECT_TRUE(label("First"));
    EXPECT_EQ(logged(), "");

    loader.removeRequestById("1");
    EXPECT_TRUE(label("Second"));
    ASSERT_EQ(loader.requests().size(), 1);
    EXPECT_EQ(loader.requests().first().uid, "3");

    // A request during the fade turns the popup back.
    loader.removeRequestById("3");
    // No settle() since the last reply, so the popup is still fading when this request arrives.
    loader.request({"S", "A", "4"});
    settle();
    EXPECT_EQ(m_layer.popups().size(), 1);

    // One that comes as the fade ends opens it anew.
    QObject::connect(m_layer.topModal(), &BasePopup::closed, [&] { loader.request({"S", "B", "5"}); });
    loader.removeRequestById("4");
    settle();
    ASSERT_EQ(m_layer.popups().size(), 1);
    EXPECT_EQ(PopupLayer::opened<BusyPopup>().first()->caption(), "Second");

    loader.removeRequestById("5");
    settle();
    EXPECT_THAT(m_layer.popups(), IsEmpty());
}

TEST_F(Popups, TheInfoPopupOffersToSignInOnlyWhenAMessageAsks)
{
    open<InfoPopup>("Refused", QList<InfoPopup::Message>{{"POPUP_INFO_TITLE", "Sold out", "stop"}});
    EXPECT_TRUE(label("Information") && label("Sold out"));
    EXPECT_FALSE(label("SIGN IN"));
    tapOn("CLOSE");
    settle();

    // Forty messages are more than the stage can show, and the button must still be within reach
    // of a tap.
    open<InfoPopup>("Refused", QList<InfoPopup::Message>(40, {"", "Who are you?", "_needAuth"}));
    tapOn("SIGN IN");
    settle();
    // The first DESTROY comes from closing the first popup. Signing in reports LOGIN and then the
    // closing of its own popup.
    EXPECT_THAT(operations(), ElementsAre(DESTROY, LOGIN, DESTROY));
}

TEST_F(Popups, TheDrawerFiltersOnTheStoredNamesWhileItsRowsShowTheirTexts)
{
    LocalesManager::shared().addLocales(jsonOf(R"({"en_US": {"street_1": "Baker Street"}})"));
    QList<SearchDrawer::Item> items(5000, {"High Road", 0});
    // The first item is stored under a key and shown as "Baker Street", so a filter on stored
    // names and one on shown texts give different results.
    items += {{"street_1", 1}, {"", 2}, {"Old bakery", 3}};
    RowModel *rows = open<SearchDrawer>(items, STREET, "Street")->rows();
    // Ten notches, so that the filter is first applied to a list that has been scrolled.
    wheel({200, 400}, {0, -1200});

    type("AKER");
    // The match is "Old bakery". "Baker Street" contains the letters too, but only in its shown
    // text.
    EXPECT_EQ(rows->count(), 1);
    // One key for each letter of "AKER", which brings back all 5003 rows.
    for (int letter = 0; letter < 4; ++letter)
        QTest::keyClick(&m_window, Qt::Key_Backspace);
    EXPECT_EQ(rows->count(), items.size());
    type("Street_");
    settle();
    EXPECT_EQ(rows->count(), 1);

    tapOn("Baker Street");
    // Taps the row again while the drawer is leaving; the choice must be reported once.
    tapOn("Baker Street");
    settle();
    ASSERT_THAT(operations(), ElementsAre(STREET, DESTROY));
    // The number stored with the item, not its place, which is 5000 in the full list.
    EXPECT_EQ(m_events[0].item, 1);
}

TEST_F(Popups, ATapBesideTheDrawerClosesItWithoutAChoice)
{
    open<SearchDrawer>(QList<SearchDrawer::Item>{}, CITY, "City");
    // Inside the drawer, so it stays open. The next tap falls beside it and closes it.
    tap({200, 400});
    EXPECT_EQ(PopupLayer::opened<SearchDrawer>().size(), 1);
    tap(kOverlay);
    settle();
    EXPECT_THAT(operations(), ElementsAre(DESTROY));
    EXPECT_EQ(logged(), "");
}

TEST_F(Popups, AnOverlayPictureTakesThePlaceOfTheDimming)
{
    PopupStyle style = PopupStyle::dialog(24);
    style.overlayPicture = "places_default";
    style.dim = 1;
    open<BasePopup>(Screens::NONE, "Ui/controls/Quad", style);
    // The stand-in view takes no presenter, and says so.
    takeWarnings();

    // One point in from two opposite corners. Black would mean that the full dim of 1 was drawn
    // there, and white that nothing covered the corner.
    for (const QPoint corner : {QPoint(1, 1), QPoint(kStage.width() - 2, kStage.height() - 2)})
        EXPECT_THAT(colorAt(corner).name(), testing::Not(testing::AnyOf("#ffffff", "#000000")));
}
