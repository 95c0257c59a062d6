#pragma once

#include <QDateTime>

#include <optional>

/// The time rules that the two order forms share. They work on the courier time or on the pick-up time, whichever the
/// order's delivery type uses.
class OrderTime {
public:
    static std::optional<QDateTime> value();
    /// Now plus the owner's lead time.
    static QDateTime earliest();
    /// Moves a time that is unset, or that the clock has overtaken, up to the earliest one.
    static void keepAhead();

    /// Keeps the hours and minutes. A day without service is refused only when the order is confirmed.
    static void setDay(QDate day);
    /// Keeps the day. False, and no change, for a time outside the opening hours of the delivery type.
    static bool setTimeOfDay(QTime time);

    /// Whether an order may be sent for this time: it lies within the opening hours (for pick-up, those of the chosen
    /// point), and it has not passed; for pick-up, the lead time has not shrunk by more than the few minutes that
    /// filling in a form may take.
    static bool isAcceptable();
};
