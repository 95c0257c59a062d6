#include "ui/controls/WheelSteps.h"

namespace {

constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
constexpr quint64 kGestureGapMs = 200;

} // namespace

void WheelSteps::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    const bool isVertical = std::abs(delta.y()) >= std::abs(delta.x());
    event->setAccepted(m_takesVertical || !isVertical);
    if (!event->isAccepted())
        return;

    // Not every platform tells where a gesture begins, so a pause does. A mouse wheel's notch is a gesture by itself.
    const int angle = isVertical ? delta.y() : delta.x();
    const bool isNotch = event->phase() == Qt::NoScrollPhase && angle % kNotch == 0;
    const quint64 pause = event->timestamp() - std::exchange(m_lastEventTime, event->timestamp());
    if (isNotch || pause > kGestureGapMs) {
        m_angle = 0;
        m_hasStepped = false;
    }

    m_angle -= angle;
    const int steps = m_angle / kNotch;
    m_angle %= kNotch;
    if (steps == 0 || (m_oncePerGesture && m_hasStepped))
        return;
    m_hasStepped = !isNotch;
    emit stepped(m_oncePerGesture ? std::clamp(steps, -1, 1) : steps);
}
