#include "ui/navigation/Transition.h"

Pose Transition::entering(double progress) const
{
    switch (kind) {
    case SlideLeft:
        return {.shift = 1 - progress};
    case SlideRight:
        return {.shift = progress - 1};
    case FadeOut:
        return {};
    default:
        return {.opacity = progress};
    }
}

Pose Transition::leaving(double progress) const
{
    switch (kind) {
    case SlideLeft:
        return {.shift = -progress};
    case SlideRight:
        return {.shift = progress};
    case FadeIn:
        return {};
    default:
        return {.opacity = 1 - progress, .z = 1};
    }
}
