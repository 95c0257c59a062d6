/*
 * Shows single controls in a window, works them with simulated mouse input and judges them by
 * pixels, properties and a log. The QML handlers push to root.log, and logged() gives the entries
 * joined by a bar, so one comparison covers which taps counted and in what order. Skins fade, so a
 * new colour is awaited; two tests set the speed to 1 to catch the first frames of a fade.
 */
#include "support/ControlsFixture.h"

#include "core/Scheduler.h"

#include <QTest>

using Buttons = ControlsFixture;

TEST_F(Buttons, FadeToThePressedSkinAndBackAndIgnoreTapsWhileDisabled)
{
    show(R"(StyledButton { id: button; width: 200; text: "OK"; onClicked: root.log.push("tap") })");
    const QPoint skin(30, 20);
    const QColor up = colorAt(skin);
    EXPECT_LT(up.lightness(), 100);
    // The software renderer may ignore the last tiny step of a fade.
    const auto looksUp = [&] { return std::abs(colorAt(skin).lightness() - up.lightness()) <= 1; };

    QTest::mousePress(&m_window, Qt::LeftButton, {}, skin);
    EXPECT_TRUE(waitUntil([&] { return !looksUp(); }));
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, skin);
    EXPECT_TRUE(waitUntil(looksUp));

    eval("button.enabled = false");
    tap(skin);
    // The one entry comes from the press and release above; the tap on the disabled button adds
    // none.
    EXPECT_EQ(logged(), "tap");
}

TEST_F(Buttons, ACheckLeavesItsStateToItsOwnerAndAMarkLetsTapsThrough)
{
    show(R"(MouseArea { anchors.fill: parent; onClicked: root.log.push("row") }
            StyledCheck { id: check; text: "Call me"; selected: true; onClicked: root.log.push("check") }
            StyledCheck { y: 100; styleName: "style-button-radio"; interactive: false })");
    // The first tap stops at the upper check. The second lands on the mark at y 100, which is not
    // interactive, and so reaches the MouseArea beneath.
    tap({50, 10});
    tap({10, 110});
    EXPECT_EQ(logged(), "check|row");
    // The handler leaves selected alone, so the click must not have flipped it.
    EXPECT_TRUE(eval("check.selected").toBool());
}

TEST_F(Buttons, AGroupSharesItsWidthOrStacksLongAnswers)
{
    show(R"(StyledButtonGroup { width: 360; styleName: "button_group_payment"; labels: ["a", "b", "c"]
                                onChosen: index => root.log.push(index) }
            StyledButtonGroup { id: dialog; y: 100; width: 300; labels: ["No", "Yes"]
                                onChosen: index => root.log.push("answer " + index) })");
    // Three answers share 360, about 120 each, so x 180 is index 1 and x 350 is index 2. In the
    // dialog x 270 of 300 is index 1.
    tap({180, 20});
    tap({350, 20});
    tap({270, 125});
    eval(R"(dialog.labels = ["Cancel the whole order", "Pay in cash on delivery"])");
    ASSERT_TRUE(becomes("dialog.height > 68"));
    // The same point now means index 0, because the long labels stand one above the other and
    // index 1 has moved down to y 160.
    tap({270, 125});
    tap({270, 160});
    EXPECT_EQ(logged(), "1|2|answer 1|answer 0|answer 1");
}

TEST_F(Buttons, ALabelOfSeveralLinesIsAsWideAsItsWidestLine)
{
    show(R"(StyledButton { id: lines; styleName: "toggle"; text: "Card\nonline" }
            StyledButton { id: word; y: 60; styleName: "toggle"; text: "online" })");
    EXPECT_NEAR(eval("lines.implicitWidth").toDouble(), eval("word.implicitWidth").toDouble(), 1);
}

TEST_F(Buttons, AStepperStopsAtZeroAndCollapsesUnderItsPlus)
{
    show(R"(Stepper { id: stepper; onStepped: change => { root.log.push(change); value += change } })");
    // Minus is at x 18 and plus at x 86. After each tap the value is 0, 1, 2, 1, 0, 0, so the
    // first and the last tap report nothing.
    for (const int x : {18, 86, 86, 18, 18, 18})
        tap({x, 18});
    EXPECT_EQ(logged(), "1|1|-1|-1");

    eval("stepper.collapsed = true");
    ASSERT_TRUE(becomes("stepper.width === 36"));
    // Collapsed, the stepper has its plus where the minus was, so this tap takes the value from 0
    // to 1.
    tap({18, 18});
    EXPECT_EQ(eval("stepper.value"), 1);
}

TEST_F(Buttons, ARatingRoundsUpToAFifthFollowsEveryTouchAndReportsOnlyATap)
{
    show(R"(RatingBar { id: bar; width: 200; onRated: stars => root.log.push(stars) })");
    EXPECT_EQ(eval("bar.value"), 0);
    // 150 of 200 is 3.75 fifths, rounded up to 4, and no button has been pressed yet.
    QTest::mouseMove(&m_window, {150, 10});
    EXPECT_EQ(eval("bar.value"), 4);

    // Each star takes 40: x 100 is 2.5 and gives 3, 162 is just over 4 and gives 5, 0 still gives
    // 1, and 80 is exactly 2.
    for (const int x : {100, 162, 0, 80})
        tap({x, 10});
    drag({10, 10}, {150, 10});
    // Let go far below the bar, this drag is not reported, yet the value has followed it to 190 /
    // 40, rounded up to 5.
    drag({10, 10}, {190, 300});
    EXPECT_EQ(logged(), "3|5|1|2|4");
    EXPECT_EQ(eval("bar.value"), 5);
}

TEST_F(Buttons, ATabSkinFadesInWhenMadeAndATintCanTakeAWhileToChange)
{
    // At its own pace, so that the first frames fall well within each change.
    Scheduler::setSpeed(1);
    show(R"(Skin { id: tinted; width: 40; height: 40; name: "quad"; tint: "black"; tweenColorChange: true })");
    // x 100 lies outside both skins, which cover 0 to 40 and 50 to 90, so its colour has to last
    // to the end.
    const QColor ground = colorAt({100, 20});
    const auto isNear = [](const QColor &one, const QColor &other) {
        return std::abs(one.lightness() - other.lightness()) <= 8;
    };

    eval("tinted.tint = 'white'");
    // Read straight after the change: a tint that jumped would already be light here.
    EXPECT_LT(colorAt({20, 20}).lightness(), 128);
    EXPECT_TRUE(waitUntil([&] { return isNear(colorAt({20, 20}), Qt::white); }));

    eval(R"(Qt.createQmlObject('import Zorvik.Ui; Skin { x: 50; width: 40; height: 40; name: "quad"; tint: "black";
                                fadesInAtFirst: true }', root))");
    EXPECT_GT(colorAt({70, 20}).lightness(), 128);
    EXPECT_TRUE(waitUntil([&] { return isNear(colorAt({70, 20}), Qt::black); }));
    EXPECT_TRUE(isNear(colorAt({100, 20}), ground));
}

TEST_F(Buttons, AToggleMadeSelectedFadesInFromItsRestingLook)
{
    Scheduler::setSpeed(1);
    show(R"(StyledButton { width: 80; styleName: "toggle"; text: "A" })");
    const int resting = colorAt({10, 10}).lightness();
    eval(R"(Qt.createQmlObject('import Zorvik.Ui; StyledButton { x: 100; width: 80; styleName: "toggle"; text: "B";
                                selected: true }', root))");
    // x 110 is the same spot in the second button as x 10 in the first, so the two can be
    // compared.
    EXPECT_LE(std::abs(colorAt({110, 10}).lightness() - resting), 8);
    EXPECT_TRUE(waitUntil([&] { return std::abs(colorAt({110, 10}).lightness() - resting) > 40; }));
}

TEST_F(Buttons, AQuietButtonShowsNoGroundUntilPressed)
{
    show(R"(StyledButton { styleName: "style-button-quiet-primary"; text: "Send" })");
    const QColor ground = colorAt({200, 200});
    // Close to the left edge, to read the skin and not the label.
    const QPoint skin(4, 17);
    EXPECT_EQ(colorAt(skin), ground);

    QTest::mousePress(&m_window, Qt::LeftButton, {}, skin);
    EXPECT_TRUE(waitUntil([&] { return colorAt(skin) != ground; }));
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, skin);
}

TEST_F(Buttons, ATabBarShowsItsBorderOnceMadeAndKeepsItWhereItWasWithoutASelectedTab)
{
    show(R"(StyledTabBar { id: bar; width: 302; textKeys: ["A", "B", "C"]; currentIndex: -1 })");
    const QQuickItem *border = eval("bar").value<QObject *>()->findChild<QQuickItem *>("selectionBorder");
    ASSERT_TRUE(border);
    EXPECT_FALSE(border->isVisible());
    EXPECT_TRUE(waitUntil([&] { return border->isVisible(); }));
    const auto place = [&] { return QString("%1,%2").arg(border->x()).arg(border->width()); };
    EXPECT_EQ(place(), QString("0,%1").arg(border->implicitWidth()));

    // Three tabs that overlap by half a point.
    eval("bar.currentIndex = 2");
    // Each tab is (302 + 2 * 0.5) / 3 = 101 wide and starts 100.5 after the one before, so the
    // third starts at 201.
    ASSERT_TRUE(waitUntil([&] { return place() == "201,101"; }));
    eval("bar.currentIndex = -1");
    EXPECT_EQ(place(), "201,101");
}
