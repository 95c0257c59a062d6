#pragma once

#include "core/Scheduler.h"

#include <QtQml/qqml.h>

/// Where a screen stands at one moment of a transition.
struct Pose {
    Q_GADGET
    QML_VALUE_TYPE(screenPose)
    Q_PROPERTY(double shift MEMBER shift)
    Q_PROPERTY(double opacity MEMBER opacity)
    Q_PROPERTY(int z MEMBER z)

public:
    /// To the right, in stage widths.
    double shift = 0;
    double opacity = 1;
    int z = 0;
};

/// How one screen gives way to the next. The default is no transition at all.
struct Transition {
    enum Kind { SlideLeft, SlideRight, FadeIn, FadeOut, Crossfade };

    static constexpr Scheduler::Duration kUsualDuration{300};

    static Transition slideLeft() { return {SlideLeft, kUsualDuration}; }
    static Transition slideRight() { return {SlideRight, kUsualDuration}; }
    static Transition fadeIn() { return {FadeIn, kUsualDuration}; }
    static Transition fadeOut() { return {FadeOut, kUsualDuration}; }
    static Transition crossfade(Scheduler::Duration duration = kUsualDuration) { return {Crossfade, duration}; }

    /// `progress` runs from 0 to 1.
    Pose entering(double progress) const;
    Pose leaving(double progress) const;

    Kind kind = FadeIn;
    Scheduler::Duration duration{0};
};
