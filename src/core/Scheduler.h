#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

/// Delayed calls. Each is bound to the object that it touches and dies with it. Tests can speed all of them up.
class Scheduler {
public:
    using Duration = std::chrono::milliseconds;

    static void after(Duration delay, QObject *context, std::function<void()> call);
    static void every(Duration period, QObject *context, std::function<void()> call);

    /// How long `duration` really takes at the present speed: for restartable timers and for animations.
    static Duration scaled(Duration duration);
    static void setSpeed(double factor);
};

/// A delayed call of which at most one is pending: arming it again while it waits changes nothing. It dies with its
/// owner, and so does the wait.
class PendingCall {
public:
    PendingCall(Scheduler::Duration delay, QObject *owner, std::function<void()> call);

    void arm();
    void cancel() { m_timer->stop(); }
    bool isPending() const { return m_timer->isActive(); }

private:
    Scheduler::Duration m_delay;
    QTimer *m_timer;
};
