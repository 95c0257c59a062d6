#include "ui/navigation/Tween.h"

Tween::Tween(double value) : m_value(value)
{
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &current) {
        // Setting up the next move also reports values.
        if (m_animation.state() != QAbstractAnimation::Running)
            return;
        m_value = current.toDouble();
        emit changed();
    });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        jumpTo(m_animation.endValue().toDouble());
        emit arrived();
    });
}

void Tween::jumpTo(double value)
{
    m_animation.stop();
    m_value = value;
    emit changed();
}

void Tween::moveTo(double target, Scheduler::Duration duration, QEasingCurve::Type easing)
{
    m_animation.stop();
    m_animation.setStartValue(m_value);
    m_animation.setEndValue(target);
    m_animation.setDuration(static_cast<int>(Scheduler::scaled(duration).count()));
    m_animation.setEasingCurve(easing);
    m_animation.start();
}
