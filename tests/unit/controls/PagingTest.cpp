/*
 * Turns pages and spinner rows by mouse, touch, wheel and tab, and checks where they come to rest.
 * The views only report a choice; the handler in the QML writes it back or refuses it. Tests wait
 * for rest after a gesture, since the next one has to start from a settled view.
 */
#include "support/ControlsFixture.h"

namespace {

// alive counts the pages that exist at the moment, up on creation and down on destruction.
class Paging : public ControlsFixture {
protected:
    /// Tabs over a pager whose pages are vertical lists.
    void showPages(int first)
    {
        show("property int page: " + QByteArray::number(first) + R"(
            property int alive
            property int pages: 4
            StyledTabBar { id: tabs; width: 360; textKeys: ["a", "b", "c", "d"]; currentIndex: root.page
                           onChosen: index => root.page = index }
            Pager {
                id: pager; y: 40; width: root.width; height: 360; model: root.pages; page: root.page
                onTurned: page => { root.log.push(page); root.page = page }
                delegate: ListView {
                    width: pager.width; height: pager.height; model: 50; delegate: Item { height: 40 }
                    Component.onCompleted: root.alive++
                    Component.onDestruction: root.alive--
                }
            })");
    }

    [[nodiscard]] bool restsOn(int page) const
    {
        // arg replaces both %1, so the pager's position and the owner's page have to agree.
        return becomes(QString("!pager.moving && pager.position === %1 && page === %1").arg(page));
    }
};

} // namespace

TEST_F(Paging, OpensOnItsPageAndTurnsByMouseTouchAndWheel)
{
    showPages(2);
    EXPECT_EQ(eval("pager.position"), 2);
    // At most the page and a neighbour on each side exist, not all four.
    EXPECT_TRUE(becomes("alive <= 3"));

    drag({50, 200}, {330, 200});
    ASSERT_TRUE(restsOn(1));
    swipe({330, 200}, {30, 200});
    ASSERT_TRUE(restsOn(2));
    wheel({180, 200}, {-120, 0});
    ASSERT_TRUE(restsOn(3));
    // Page 3 is the last, so this turns nothing, and neither does the vertical wheel after it. The
    // twenty small parts add up to 600, five times a notch, but turn one page only.
    wheel({180, 200}, {-120, 0});
    wheel({180, 200}, {0, 120});
    for (int part = 0; part < 20; ++part)
        wheel({180, 200}, {30, 0}, Qt::ScrollUpdate);
    ASSERT_TRUE(restsOn(2));
    EXPECT_EQ(logged(), "1|2|3|2");
}

TEST_F(Paging, ATabSlidesPagesAndBorderAndThePageOutlastsResizeAndRefill)
{
    showPages(0);
    tap({220, 20});
    ASSERT_TRUE(restsOn(2));
    // Four tabs that overlap by half a point: each is 90.375 wide and stands 89.875 from the one before.
    const QQuickItem *border = m_root->findChild<QQuickItem *>("selectionBorder");
    // The third tab starts at 2 * 89.875 = 179.75.
    EXPECT_TRUE(waitUntil([&] { return border->x() == 179.75; }));

    eval("width = 300");
    EXPECT_TRUE(restsOn(2));
    eval("pages = 0");
    eval("pages = 5");
    EXPECT_TRUE(restsOn(2));
    // turned stays silent for a tab's slide, a resize and a refill; reporting the emptied model
    // would have overwritten the page.
    EXPECT_EQ(logged(), "");
}

TEST_F(Paging, ASpinnerChoosesByTapDragAndWheelAndReturnsFromARefusedRow)
{
    show(R"(SpinnerList {
        id: hours; titles: ["08", "09", "10", "11", "12", "13", "14", "15"]; selectedIndex: 3
        enabledFunction: hour => hour >= 10
        onChosen: index => { root.log.push(titles[index]); if (index >= 2) selectedIndex = index }
    })");
    const auto *view = m_root->findChild<QQuickItem *>("rows");
    const auto restsOnRow = [&](int row) {
        return waitUntil(
            [&] { return !view->property("moving").toBool() && view->property("contentY") == 40 * (row - 2); });
    };
    ASSERT_TRUE(restsOnRow(3));
    // The top row in view is now "09", which enabledFunction turns down, and the next is "10",
    // which it allows.
    EXPECT_EQ(colorAt({10, 20}), QColor(0xEDEDED));
    EXPECT_NE(colorAt({10, 60}), QColor(0xEDEDED));

    // This chooses "09", index 1. The handler logs it but keeps selectedIndex, so the view goes
    // back to row 3.
    tap({40, 20});
    ASSERT_TRUE(restsOnRow(3));
    wheel({40, 100}, {0, -120});
    ASSERT_TRUE(restsOnRow(4));
    // 185 is more than four rows of 40, and only three are left after row 4, so it ends on the
    // last.
    drag({40, 190}, {40, 5});
    ASSERT_TRUE(restsOnRow(7));
    EXPECT_EQ(logged(), "09|12|15");
}
