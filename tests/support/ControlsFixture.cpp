/*
 * Puts a piece of QML into a real window, sends it mouse, touch, wheel and key events, and reads
 * the outcome through expressions and pixels. show() has to come first, as eval() and becomes()
 * work on the item it creates. From SetUp() on, a message handler gathers warnings in a list
 * shared by the whole process, and TearDown() fails the test if some were not taken.
 */
#include "support/ControlsFixture.h"

#include "core/Scheduler.h"

#include <QMutex>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>

namespace {

constexpr int kMoves = 10;
constexpr int kMoveMs = 15;

// Qt may call the handler from any thread, and a plain function has no fixture to keep the list
// in, hence a global list and its lock.
QMutex warningsLock;
QStringList warnings;

void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QMutexLocker lock(&warningsLock);
    if (type == QtWarningMsg || type == QtCriticalMsg)
        warnings.append(message);
}

} // namespace

void ControlsFixture::SetUp()
{
    Scheduler::setSpeed(10);
    m_engine.addImportPath("qrc:/qt/qml");
    qInstallMessageHandler(collect);
}

void ControlsFixture::TearDown()
{
    // The item goes first, so that warnings from its destruction are still counted.
    m_root.reset();
    EXPECT_THAT(takeWarnings(), testing::IsEmpty());
}

QStringList ControlsFixture::takeWarnings()
{
    const QMutexLocker lock(&warningsLock);
    return std::exchange(warnings, {});
}

void ControlsFixture::show(const QByteArray &body, QSize size)
{
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick; import Qt.labs.qmlmodels; import Zorvik.Ui;"
                      "Item { id: root; property var log: []; " +
                          body + "}",
                      {});
    m_root.reset(qobject_cast<QQuickItem *>(component.create()));
    // The pointer is null when the QML has errors and also when its root is not an item. It throws
    // because an ASSERT would only leave show(), and the test would go on with nothing to
    // evaluate.
    if (!m_root)
        throw std::runtime_error(component.errorString().toStdString());
    m_root->setSize(size);
    m_root->setParentItem(m_window.contentItem());
    m_window.resize(size);
    m_window.show();
    m_window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    // Grabbing renders a frame, so the items are laid out before the first input arrives.
    m_window.grabWindow();
}

// Compiles the expression anew on each call. An error fails the test without stopping it and gives
// an invalid value, which becomes() takes as false.
QVariant ControlsFixture::eval(const QString &expression) const
{
    QQmlExpression compiled(qmlContext(m_root.get()), m_root.get(), expression);
    const QVariant value = compiled.evaluate();
    EXPECT_FALSE(compiled.hasError()) << compiled.error().toString().toStdString();
    return value;
}

bool ControlsFixture::becomes(const QString &condition) const
{
    return waitUntil([&] { return eval(condition).toBool(); }, std::chrono::seconds(10));
}

void ControlsFixture::tap(QPoint at)
{
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, at);
}

void ControlsFixture::drag(QPoint from, QPoint to)
{
    QTest::mousePress(&m_window, Qt::LeftButton, {}, from);
    // Multiplying before dividing keeps rounding from adding up: over 25 pixels the tenth move
    // lands on 25, while a step rounded to 3 first would end at 30.
    for (int move = 1; move <= kMoves; ++move)
        QTest::mouseMove(&m_window, from + (to - from) * move / kMoves, kMoveMs);
    QTest::mouseRelease(&m_window, Qt::LeftButton, {}, to, kMoveMs);
}

void ControlsFixture::swipe(QPoint from, QPoint to)
{
    // Created once and kept, so repeated swipes do not register more devices.
    static QPointingDevice *const screen = QTest::createTouchDevice();
    // The sequence sends its event when the temporary object is destroyed, at the end of the
    // statement.
    QTest::touchEvent(&m_window, screen).press(0, from);
    for (int move = 1; move <= kMoves; ++move) {
        QTest::touchEvent(&m_window, screen).move(0, from + (to - from) * move / kMoves);
        // Touch moves are delivered once per frame.
        m_window.grabWindow();
    }
    QTest::touchEvent(&m_window, screen).release(0, to);
}

void ControlsFixture::wheel(QPoint at, QPoint angle, Qt::ScrollPhase phase)
{
    QWheelEvent event(at, m_window.mapToGlobal(at), {}, angle, {}, {}, phase, false);
    QCoreApplication::sendEvent(&m_window, &event);
}

// Only for Latin-1 text: toLatin1() gives 0 for other characters.
void ControlsFixture::type(const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(&m_window, character.toLatin1());
}

QColor ControlsFixture::colorAt(QPoint at)
{
    // The image is in device pixels: with a ratio of 2, the point (10, 20) is read at (20, 40).
    return m_window.grabWindow().pixelColor(at * m_window.effectiveDevicePixelRatio());
}
