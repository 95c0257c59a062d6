#pragma once

#include "core/Scheduler.h"

#include <QVariantAnimation>

/// A number that moves to a target over time, at the scheduler's speed. A new move replaces the running one.
class Tween : public QObject {
    Q_OBJECT

public:
    explicit Tween(double value = 0);

    double value() const { return m_value; }
    void jumpTo(double value);
    void moveTo(double target, Scheduler::Duration duration, QEasingCurve::Type easing = QEasingCurve::OutCubic);

signals:
    void changed();
    void arrived();

private:
    QVariantAnimation m_animation;
    double m_value;
};
