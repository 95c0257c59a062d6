#pragma once

#include <QDateTime>
#include <QObject>

/// The time that business rules go by: read from the clock once a second, so that one decision sees one moment.
class AppManager : public QObject {
    Q_OBJECT

public:
    static AppManager &shared();

    /// Reads the clock and starts the tick. A later call only reads the clock again.
    void init();

    /// Local time at the last tick; invalid before `init`.
    QDateTime now() const;
    /// Minutes of UTC minus local time (-180 for UTC+3), as it was at `init`; 0 before it.
    int timezoneOffset() const;

private:
    AppManager() = default;
    void tick();

    QDateTime m_now;
    QDateTime m_startedAt;
};
