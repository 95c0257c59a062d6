#include "domain/place/OpeningHours.h"

#include "core/DateTime.h"
#include "core/Json.h"

#include <algorithm>

namespace {

constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

/// Sorts the intervals and joins those that overlap or touch.
QList<WorkInterval> joined(QList<WorkInterval> intervals)
{
    std::ranges::sort(intervals, {}, &WorkInterval::from);
    QList<WorkInterval> result;
    for (const WorkInterval &interval : intervals) {
        if (!result.isEmpty() && interval.from <= result.last().to)
            result.last().to = std::max(result.last().to, interval.to);
        else
            result.append(interval);
    }
    return result;
}

/// The "HH:MM" of a wire date-time text, or "" when the text has another length.
QString timeOf(const QString &timestamp)
{
    return timestamp.size() == QLatin1String("0000-00-00 00:00:00").size() ? timestamp.sliced(11, 5) : QString();
}

} // namespace

WorkDay WorkDay::fromJson(const QJsonObject &record)
{
    return {
        .isWorking = Json::integer(record[u"isWorking"]) > 0,
        .from = Json::text(record[u"from"]),
        .to = Json::text(record[u"to"]),
    };
}

namespace OpeningHours {

WorkWeek weekOf(const QList<WorkDay> &days, qint64 shift)
{
    if (days.size() != kDaysPerWeek)
        return {};

    WorkWeek week(kDaysPerWeek);
    const auto dayAt = [](qint64 dayOffset) { return int(((dayOffset % kDaysPerWeek) + kDaysPerWeek) % kDaysPerWeek); };
    for (int day = 0; day < kDaysPerWeek; ++day) {
        if (!days[day].isWorking)
            continue;
        // Whether a point closes after midnight is read from its own hours: shifted first, a closing moved past
        // midnight (or an opening moved before it) would be taken for another day's, and the hours come out wrong.
        const qint64 opens = DateTime::timeInSeconds(days[day].from);
        const qint64 closes = DateTime::timeInSeconds(days[day].to);
        const bool isOvernight = closes <= opens;
        qint64 from = day * kSecondsPerDay + opens - shift;
        const qint64 to = day * kSecondsPerDay + closes + (isOvernight ? kSecondsPerDay : 0) - shift;
        // A point still open in the first hours of a day is open on that day, not on the one before: each part of
        // the hours goes to the day in which it lies.
        while (from < to) {
            const qint64 dayOffset =
                from >= 0 ? from / kSecondsPerDay : -((-from + kSecondsPerDay - 1) / kSecondsPerDay);
            const qint64 dayStart = dayOffset * kSecondsPerDay;
            const qint64 end = std::min(to, dayStart + kSecondsPerDay);
            week[dayAt(dayOffset)].append({from - dayStart, end - dayStart});
            from = end;
        }
        // One that closes at midnight leaves it the moment 00:00, which counts where the closing minute does.
        if (isOvernight && to % kSecondsPerDay == 0)
            week[dayAt(to / kSecondsPerDay)].append({0, 0});
    }
    // Parts that touch are one: a point open without a break, its hours split at midnight by the day or by the shift,
    // would otherwise read as closed at the seam.
    for (QList<WorkInterval> &intervals : week)
        intervals = joined(intervals);
    return week;
}

WorkWeek unite(const QList<WorkWeek> &weeks)
{
    WorkWeek united;
    for (const WorkWeek &week : weeks) {
        united.resize(std::max(united.size(), week.size()));
        for (int day = 0; day < week.size(); ++day)
            united[day] += week[day];
    }
    for (QList<WorkInterval> &day : united)
        day = joined(day);
    return united;
}

QList<WorkInterval> dayOf(const WorkWeek &week, const QDateTime &date)
{
    return date.isValid() ? week.value(date.toLocalTime().date().dayOfWeek() % kDaysPerWeek) : QList<WorkInterval>();
}

QMap<int, BusySlot> busyMinutes(const QJsonValue &busySlots, int interval)
{
    QMap<int, BusySlot> minutes;
    for (const QJsonValue record : Json::list(busySlots)) {
        const QString from = Json::text(record[u"from"]);
        const QString to = Json::text(record[u"to"]);
        if (interval <= 0 || timeOf(from).isEmpty() || timeOf(to).isEmpty())
            continue;
        const auto minuteOf = [](const QString &text) { return int(DateTime::timeInSeconds(timeOf(text)) / 60); };
        const BusySlot slot{from, timeOf(from), minuteOf(from), to, timeOf(to), minuteOf(to)};
        for (qint64 minute = slot.toMinutes; minute > slot.fromMinutes; minute -= interval)
            minutes.insert(int(minute), slot);
    }
    return minutes;
}

} // namespace OpeningHours
