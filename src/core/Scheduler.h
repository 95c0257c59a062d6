#pragma once

#include <QObject>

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
