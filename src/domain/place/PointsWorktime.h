#pragma once

#include "domain/place/MPoint.h"

#include <QHash>

/// Consecutive days with the same hours, as the contacts tab shows them.
struct WorktimeRow {
    /// A day's translation key, two joined by ",", a range joined by "-", or "" for the whole week.
    QString title;
    /// "10:00 - 22:00", or the translation key "worktime24/7" or "worktime_closed".
    QString text;
    bool is24per7 = false;
    bool isClosed = false;

    bool operator==(const WorktimeRow &) const = default;
};

/// The hours of one point: its display rows, and its week less the owner's order time-zone offset.
struct PointHours {
    MPoint point;
    QList<WorktimeRow> worktime;
    WorkWeek isWorking;
};

/// The opening hours of each point. Unlike the merged hours of `Place` they are shifted, they exclude the minutes of
/// opening and closing, and a point without hours is never open.
class PointsWorktime {
public:
    static PointsWorktime &shared();

    /// Replaces the table. The owner's settings have to be in place.
    void add(const QList<MPoint> &points);

    /// By point id.
    const QHash<int, PointHours> &items() const { return m_items; }
    /// Only the weekday of `date` counts. Point 0 stands for any courier point.
    bool isWorking(int pointId, const QDateTime &date, int hours = 0, int mins = 0) const;

private:
    QHash<int, PointHours> m_items;
};
