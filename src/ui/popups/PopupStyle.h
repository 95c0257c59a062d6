#pragma once

#include "core/Scheduler.h"
#include "ui/popups/AnchorLayoutData.h"

#include <QEasingCurve>
#include <QString>

#include <optional>

/// How the popup layer places a popup, brings it in and takes it away.
struct PopupStyle {
    enum class Edge { None, Top, Right, Bottom, Left };

    /// A modal card in the middle of a dimmed stage, `margin` from either side.
    static PopupStyle dialog(double margin);
    /// A modal card that rises from the bottom edge.
    static PopupStyle sheet();
    /// A modal page that covers the stage.
    static PopupStyle fullStage();

    AnchorLayoutData placement;
    /// A modal popup takes every touch and the keyboard.
    bool isModal = true;
    bool closesOnOutsideTap = false;
    /// Lies under every other popup, as a side drawer lies under those of the screen that it belongs to.
    bool liesUnder = false;
    /// The opacity of the overlay.
    double dim = 0.4;
    /// How long the overlay takes to dim; without a value, as long as the entrance.
    std::optional<Scheduler::Duration> dimming;
    /// The name of a large picture that the overlay shows in place of black.
    QString overlayPicture;

    Edge slidesFrom = Edge::None;
    bool slidesOut = false;
    /// The popup's opacity at the start of its entrance and at the end of its exit. 1 means no fade.
    double opacityBefore = 0;
    double opacityAfter = 0;
    Scheduler::Duration entrance{300};
    Scheduler::Duration exit{300};
    /// How long the popup waits, dimmed, before it comes in.
    Scheduler::Duration entranceDelay{0};
    /// One curve for the way in and the way out; without it, the popup slows down as it arrives and speeds up as it
    /// leaves.
    std::optional<QEasingCurve::Type> easing;
    /// A curve of its own for the way out.
    std::optional<QEasingCurve::Type> exitEasing;
};
