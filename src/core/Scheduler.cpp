#include "core/Scheduler.h"

#include <QTimer>

#include <cmath>

namespace {
double speed = 1;
}

void Scheduler::after(Duration delay, QObject *context, std::function<void()> call)
{
    QTimer::singleShot(scaled(delay), Qt::PreciseTimer, context, std::move(call));
}

void Scheduler::every(Duration period, QObject *context, std::function<void()> call)
{
    auto *timer = new QTimer(context);
    timer->callOnTimeout(context, std::move(call));
    timer->start(scaled(period));
}

PendingCall::PendingCall(Scheduler::Duration delay, QObject *owner, std::function<void()> call)
    : m_delay(delay), m_timer(new QTimer(owner))
{
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->callOnTimeout(owner, std::move(call));
}

void PendingCall::arm()
{
    if (!m_timer->isActive())
        m_timer->start(Scheduler::scaled(m_delay));
}

Scheduler::Duration Scheduler::scaled(Duration duration)
{
    return Duration(std::llround(std::ceil(static_cast<double>(duration.count()) / speed)));
}

void Scheduler::setSpeed(double factor)
{
    speed = factor;
}
