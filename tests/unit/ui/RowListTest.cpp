/*
 * Shows a RowModel in a RowList and checks where rows stand while the list is scrolled, thrown,
 * changed and rebuilt. The rows have known heights, so expected places can be worked out by hand.
 * The model belongs to the fixture and outlives the views: each showList() builds a new view on
 * the same model, which is how a saved position is tested. Events of the model go to m_events,
 * beside those of popups.
 */
#include "PopupsFixture.h"

#include "ui/lists/ConfidenceRow.h"
#include "ui/popups/SearchDrawer.h"

#include <QQmlContext>
#include <QTest>

using testing::ElementsAre;

namespace {

class Lists : public PopupsFixture {
protected:
    /// Rows of five lengths, from 30 to 110.
    static Rows numbered(int count)
    {
        // The view gives row n a height of 30 + n % 5 * 20, so five rows in turn take 30, 50, 70,
        // 90 and 110. The second field, the number as text, stays the row's key when its record
        // changes.
        Rows rows;
        for (int number = 0; number < count; ++number)
            rows.append({DefaultDrawerRow{QString::number(number), number}, QString::number(number)});
        return rows;
    }

    void showList(QSize size = {360, 400})
    {
        m_engine.rootContext()->setContextProperty("testRows", &m_rows);
        // parseInt() reads only the leading digits, so a row renamed to "51 changed" keeps the
        // height of row 51. The counter made grows with each delegate created and shows whether
        // delegates are reused.
        show(R"qml(
            property int made
            RowList {
                id: list; anchors.fill: parent; rows: testRows
                DelegateChoice {
                    roleValue: "DefaultDrawerRenderer"
                    ListRow {
                        id: row
                        required property defaultDrawerRow record
                        implicitHeight: 30 + parseInt(record.text) % 5 * 20; implicitWidth: implicitHeight
                        operation: Operations.SET
                        Component.onCompleted: root.made++
                        StyledLabel { anchors.fill: parent; text: row.record.text }
                    }
                }
                DelegateChoice { roleValue: "ConfidenceRenderer"; ConfidenceRenderer {} }
            })qml",
             size);
    }

    RowModel m_rows{VerticalLayoutBuilder().setGap(8).setPadding(16).build()};
    // Must stand after m_rows, because members are initialised in the order of their declaration
    // and the connection needs the model.
    QMetaObject::Connection m_recording =
        QObject::connect(&m_rows, &RowModel::reported, [this](const CustomEvent &event) { m_events.append(event); });
};

} // namespace

TEST_F(Lists, ScrollByWheelDragAndTouchWithRecycledRows)
{
    m_rows.setRows(numbered(1000));
    showList();
    // The padding of 16 is taken off both sides: 360 - 32 = 328.
    EXPECT_EQ(placeOf("0"), QRect(16, 16, 328, 30));

    // At the top there is nowhere to go, so this notch must leave the list where it is.
    wheel({100, 100}, {0, 120});
    wheel({100, 100}, {0, -120});
    // Row 2 starts at 16 + 30 + 8 + 50 + 8 = 112, and one notch takes 90 off.
    EXPECT_EQ(placeOf("2").top(), 112 - 90);
    for (const bool byTouch : {false, true}) {
        const double before = eval("list.contentY").toDouble();
        byTouch ? swipe({100, 300}, {100, 100}) : drag({100, 300}, {100, 100});
        // The list glides on after the release, and the next round reads its start from a list at
        // rest.
        ASSERT_TRUE(becomes("!list.moving"));
        EXPECT_GT(eval("list.contentY").toDouble(), before + 100);
    }
    for (int notch = 0; notch < 100; ++notch)
        wheel({100, 100}, {0, -120});
    // A hundred notches pass 9000 points. At an average of 78 points a row and its gap, that is
    // about 115 rows, so fewer than 50 delegates means they are reused.
    EXPECT_LT(eval("made").toInt(), 50);
    EXPECT_TRUE(m_events.isEmpty());

    const int first = static_cast<int>(m_rows.scrollPosition().x());
    // Two rows below the topmost one, so the label is well inside the view.
    tapOn(QString::number(first + 2));
    ASSERT_EQ(m_events.size(), 1);
    EXPECT_EQ(m_events[0].item.value<DefaultDrawerRow>().position, first + 2);
}

TEST_F(Lists, AThrowGoesAsFarAsASpeedThatLosesTheSameShareEachMillisecond)
{
    m_rows.setRows(numbered(1000));
    showList();
    // 20 points each 10 ms: a throw at 2000 points per second.
    QTest::mousePress(&m_window, Qt::LeftButton, {}, {100, 350});
    for (int y = 330; y >= 150; y -= 20)
        QTest::mouseMove(&m_window, {100, y}, 10);
    // Read before the release, so that only the glide is measured and not the drag.
    const double start = eval("list.contentY").toDouble();
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, {100, 150});
    ASSERT_TRUE(becomes("!list.moving"));

    // Keeping 0.992 of it each millisecond, the speed takes the list 2000 / (-ln 0.992 * 1000) = 249 points further.
    EXPECT_NEAR(eval("list.contentY").toDouble() - start, 249, 25);
}

TEST_F(Lists, ChangeInPlaceWithoutJumping)
{
    Rows rows = numbered(100);
    m_rows.setRows(rows);
    showList();
    m_rows.scrollToRow(50);
    const QQuickItem *before = label("51");
    const QRect place = placeOf("51");

    // Changed before row 3 is removed, since the removal moves this row to index 50.
    rows[51] = {DefaultDrawerRow{"51 changed"}, "51"};
    // Row 3 lies above the view and takes 90 + 8 points with it. The visible rows must not move by
    // that amount.
    rows.remove(3);
    m_rows.setRows(rows);
    settle();
    // The same item as before, so the row was updated and not made again.
    EXPECT_EQ(label("51 changed"), before);
    EXPECT_EQ(placeOf("51 changed"), place);
}

TEST_F(Lists, ComeBackToTheSavedPosition)
{
    m_rows.setRows(numbered(200));
    // Just off the top, within a gap, deep in the list, and at its end.
    for (const int distance : {8, 50, 5003, 99999}) {
        // The model still holds the position of the last round, and each distance is counted from
        // the top.
        m_rows.setScrollPosition({});
        showList();
        // Goes in steps of at most 200 points: 5003 is 25 full steps and one of 3.
        eval(QString("for (let left = %1; left > 0; left -= 200) list.scrollBy(Math.min(left, 200))").arg(distance));
        const QString row = QString::number(m_rows.scrollPosition().x() + 1);
        const QRect place = placeOf(row);
        // A new view on the same model, which has to find its place from the saved position.
        showList();
        EXPECT_EQ(placeOf(row), place) << distance;
    }
}

TEST_F(Lists, RunSidewaysToo)
{
    m_rows.setLayout(HorizontalLayoutBuilder().setGap(8).setPadding(16).build());
    m_rows.setRows(numbered(50));
    showList({360, 120});
    // The width of a row equals its height, so row 1 starts at 16 + 30 + 8 = 54.
    EXPECT_EQ(placeOf("1").left(), 54);

    drag({300, 20}, {200, 20});
    ASSERT_TRUE(becomes("!list.moving"));
    EXPECT_GT(eval("list.contentX").toInt(), 50);

    const QString row = QString::number(m_rows.scrollPosition().x() + 1);
    const QRect place = placeOf(row);
    showList({360, 120});
    EXPECT_NEAR(placeOf(row).left(), place.left(), 1);
}

TEST_F(Lists, KnowTheirFullHeightWhenEveryRowExists)
{
    m_rows.setLayout(VerticalLayoutBuilder().setGap(8).setPadding(16).useVirtualLayout(false).build());
    m_rows.setRows(numbered(20));
    showList({360, 100});
    // Each group of five rows adds up to 350. With 19 gaps and the padding at both ends that is
    // 1400 + 152 + 32 = 1584.
    EXPECT_EQ(eval("list.fullHeight"), 4 * 350 + 19 * 8 + 32);

    m_rows.setRows(numbered(2));
    settle();
    // Two rows of 30 and 50, one gap and the padding: 120.
    EXPECT_EQ(eval("list.fullHeight"), 80 + 8 + 32);
}

TEST_F(Lists, ThePolicyLinkReportsThroughItsListOrByItself)
{
    m_rows.setRows({ConfidenceRow{}});
    showList();
    // Hits the row 30 points above the link, which must report nothing, so the one event below
    // comes from the link.
    tap(placeOf("Privacy policy").center() - QPoint(0, 30));
    tapOn("Privacy policy");
    EXPECT_THAT(operations(), ElementsAre(Operations::CONFIDENCE));

    show(R"(PolicyLine { width: 300; onLinkClicked: root.log.push("link") })");
    tapOn("Privacy policy");
    EXPECT_EQ(logged(), "link");
}

TEST_F(Lists, TheEmptyStateHasAButtonOnlyWithALabel)
{
    show(R"(EmptyRenderer { id: empty; anchors.fill: parent; icon: "empty-cart"; title: "Empty"; button: "Menu"
                            onClicked: root.log.push("menu") })",
         kStage);
    // Kept for the second tap, because placeOf() throws once no label shows this text.
    const QPoint button = placeOf("Menu").center();
    tap(button);
    eval("empty.button = ''");
    tap(button);
    EXPECT_EQ(logged(), "menu");
}
