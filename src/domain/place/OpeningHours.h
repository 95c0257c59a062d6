#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

/// A point's hours on one weekday, as "HH:MM". A closing at or before the opening is on the next day.
struct WorkDay {
    bool isWorking = false;
    QString from;
    QString to;

    static WorkDay fromJson(const QJsonObject &record);
};

/// A stretch of a day, in seconds since its start.
struct WorkInterval {
    qint64 from = 0;
    qint64 to = 0;

    bool operator==(const WorkInterval &) const = default;
};

/// The open intervals of the seven weekdays, Sunday first and each day's in the order of time. Empty for "no hours".
using WorkWeek = QList<QList<WorkInterval>>;

/// A stretch in which no more orders are taken. Each end is held as wire text, as "HH:MM" and as a minute of the day.
struct BusySlot {
    QString fromTimestamp;
    QString fromTimestampTime;
    int fromMinutes = 0;
    QString toTimestamp;
    QString toTimestampTime;
    int toMinutes = 0;
};

/// The arithmetic that the hours of one point and the merged hours of a delivery type share.
namespace OpeningHours {

constexpr int kDaysPerWeek = 7;

/// Every opening and closing is moved `shift` seconds earlier, if need be out of its day.
WorkWeek weekOf(const QList<WorkDay> &days, qint64 shift = 0);
/// Open whenever one of the weeks is. Empty when none has hours.
WorkWeek unite(const QList<WorkWeek> &weeks);
/// The intervals of the date's local weekday.
QList<WorkInterval> dayOf(const WorkWeek &week, const QDateTime &date);

/// Each slot under its last minute and every `interval` minutes before that, its first minute excepted.
QMap<int, BusySlot> busyMinutes(const QJsonValue &busySlots, int interval);

} // namespace OpeningHours
