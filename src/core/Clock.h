#pragma once

#include <QDateTime>

/// The device clock. Every reading of the time goes through here, so that tests can set it.
class Clock {
public:
    /// Local time.
    static QDateTime now();
    /// Makes it `moment` now. The clock runs on from there.
    static void set(const QDateTime &moment);
};
