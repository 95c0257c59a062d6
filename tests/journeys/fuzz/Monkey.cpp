/*
 * Turns random numbers into input events for the window. act() rolls for a kind of event, collects
 * the tappable controls in the scope and passes on to a tap, drag, wheel turn, typing or key
 * press, which sends the events and returns a line of text for the log. The draws all come from
 * one seeded generator, so adding or reordering a draw changes everything that follows for the
 * same seed. The place and the touch counts are kept between calls and steer later choices.
 */
#include "Monkey.h"

#include "support/Sandbox.h"
#include "support/journey/Target.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// The Qt classes are matched by name, and inherits() also accepts types derived from them.
bool isInput(const QQuickItem *item)
{
    return (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) &&
           !item->property("readOnly").toBool();
}

bool takesTaps(const QQuickItem *item)
{
    return item->isEnabled() &&
           (item->inherits("QQuickMouseArea") || item->inherits("QQuickAbstractButton") || isInput(item));
}

/// The part of the item that its lists and the stage do not cut off.
QRect shownAreaOf(const QQuickItem *item)
{
    QRectF area = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        // A row from 780 to 840 in a list that ends at 800 keeps 20 pixels. One scrolled out of
        // sight ends up empty, and controlsIn() skips it.
        if (around->inherits("QQuickFlickable") || !around->parentItem())
            area &= around->mapRectToScene(around->boundingRect());
    }
    return area.toRect();
}

// Cuts off the suffix that QML adds to a class name: StyledInput_QMLTYPE_12 becomes StyledInput.
QString typeOf(const QQuickItem *item)
{
    return QString(item->metaObject()->className()).section('_', 0, 0);
}

/// Rows of one type share a name, so that a long list does not crowd out the lone button under it.
QString nameOf(const QQuickItem *item)
{
    const QQuickItem *parent = item->parentItem();
    // The text of an input is left out, or typing into it would change its name and start its
    // count of touches afresh.
    return QString("%1 %2 of %3")
        .arg(typeOf(item), item->property("text").toString().left(isInput(item) ? 0 : 20), typeOf(parent));
}

} // namespace

QString Monkey::act(QQuickItem *scope, const QString &place)
{
    m_place = place;
    const QRect stage({}, m_window.size());
    const QList<Control> controls = controlsIn(scope);
    // Out of 100 rolls, 62 tap a control, 5 the stage, 12 drag, 11 turn the wheel, 3 type and 7
    // press a key. Without controls the first 67 all tap the stage.
    const int roll = m_random.bounded(100);
    if (roll < 62 && !controls.isEmpty())
        return tap(choose(controls));
    if (roll < 67)
        return tap({"the stage", stage});
    if (roll < 79)
        return drag(pointIn(stage));
    if (roll < 90)
        return turnWheel(pointIn(stage));
    return roll < 93 ? type() : pressKey();
}

QList<Monkey::Control> Monkey::controlsIn(QQuickItem *scope) const
{
    QList<Control> controls;
    for (const QQuickItem *item : visibleItems(scope)) {
        if (const QRect area = takesTaps(item) ? shownAreaOf(item) : QRect(); !area.isEmpty())
            controls.append({nameOf(item), area, isInput(item)});
    }
    return controls;
}

// Takes the least touched of three draws, which may hit the same control twice; on a tie the
// earlier draw stays. The list must not be empty.
Monkey::Control Monkey::choose(const QList<Control> &controls)
{
    constexpr int kDraws = 3;
    const auto touchesOf = [&](const Control &control) -> int & { return m_touches[m_place + control.name]; };
    Control best = controls[m_random.bounded(controls.size())];
    for (int draw = 1; draw < kDraws; ++draw) {
        const Control &other = controls[m_random.bounded(controls.size())];
        // The count is copied first: touchesOf(other) may insert into the hash, and that can
        // invalidate a reference to the earlier entry.
        if (const int least = touchesOf(best); touchesOf(other) < least)
            best = other;
    }
    ++touchesOf(best);
    return best;
}

QPoint Monkey::pointIn(const QRect &area)
{
    // bounded() leaves out its upper end, so the point stays inside the area, which must not be
    // empty.
    return area.topLeft() + QPoint{m_random.bounded(area.width()), m_random.bounded(area.height())};
}

QString Monkey::tap(const Control &control)
{
    const QPoint point = pointIn(control.area);
    const int count = m_random.bounded(8) == 0 ? 2 : 1;
    for (int done = 0; done < count; ++done)
        QTest::mouseClick(&m_window, Qt::LeftButton, {}, point);
    const QString deed = QString("%1 tap on %2 at %3,%4").arg(count).arg(control.name).arg(point.x()).arg(point.y());
    return control.isInput ? deed + ", " + type() : deed;
}

QString Monkey::drag(QPoint from)
{
    constexpr int kSteps = 5;
    constexpr int kStepMs = 8;
    const QPoint anywhere = pointIn(QRect({}, m_window.size()));
    // The drag goes anywhere, straight up or down, or straight sideways.
    const QPoint ends[]{anywhere, {from.x(), anywhere.y()}, {anywhere.x(), from.y()}};
    const QPoint to = ends[m_random.bounded(3)];
    const bool isInterrupted = m_random.bounded(10) == 0;

    QTest::mousePress(&m_window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= kSteps; ++step) {
        // The last step lands exactly on the end: from x 100 to 300 the moves go to 140, 180, 220,
        // 260 and 300.
        QTest::mouseMove(&m_window, from + (to - from) * step / kSteps, kStepMs);
        if (isInterrupted && step == 2)
            QTest::keyClick(&m_window, Qt::Key_Back);
        QTest::qWait(1);
    }
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, to, kStepMs);
    return QString("drag %1,%2 to %3,%4%5")
        .arg(from.x())
        .arg(from.y())
        .arg(to.x())
        .arg(to.y())
        .arg(isInterrupted ? " with the back key" : "");
}

QString Monkey::turnWheel(QPoint at)
{
    // Ranges from -6 to 11, so most turns scroll down; 3 notches give a delta of -360.
    const int notches = m_random.bounded(-6, 12);
    QWheelEvent event(at, m_window.mapToGlobal(at), {}, {0, -notches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&m_window, &event);
    return QString("wheel by %1 at %2,%3").arg(notches).arg(at.x()).arg(at.y());
}

QString Monkey::type()
{
    static const QStringList texts{"12",
                                   "100",
                                   "500",
                                   "0",
                                   "-1",
                                   "a",
                                   " ",
                                   "WELCOME10",
                                   "CLUB15",
                                   "37255507788",
                                   "mara@harwick.example",
                                   "Мара Линд",
                                   "<b>%1</b> \\ \""};
    static const QHash<QString, QString> answers{{"LOGIN1", Sandbox::kDemoPhone}, {"LOGIN2", Sandbox::kSmsCode}};
    QString text = texts[m_random.bounded(texts.size())].repeated(m_random.bounded(20) == 0 ? 20 : 1);
    if (m_random.bounded(4) != 0)
        text = answers.value(m_place, text);
    // In the remaining quarter the text joins what the field already holds.
    if (m_random.bounded(4) != 0)
        QTest::keySequence(&m_window, QKeySequence::SelectAll);
    // Qt's key codes for Latin letters are the upper-case ones; the letter as typed travels in the
    // text.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, &m_window, Qt::Key(letter.toUpper().unicode()), QString(letter), {});
    return "typing " + text.left(20);
}

QString Monkey::pressKey()
{
    // Back and Escape are listed twice, so each comes up in 2 of 8 draws.
    static const QList<Qt::Key> keys{Qt::Key_Back, Qt::Key_Back,   Qt::Key_Escape, Qt::Key_Escape,
                                     Qt::Key_Menu, Qt::Key_Return, Qt::Key_Tab,    Qt::Key_Backspace};
    const Qt::Key key = keys[m_random.bounded(keys.size())];
    QTest::keyClick(&m_window, key);
    return "key " + QKeySequence(key).toString();
}
