/*
 * Answers whether the restaurant is open by merging the weekly hours of the points that serve a
 * delivery type. `getWorktimeFor` gives the week of one point, `getPlaceWorkTime` unites those
 * weeks, and the open, holiday and display methods read a single day out of the union. Weeks are
 * kept in `m_worktimes`, which fills on demand.
 */
#include "domain/place/Place.h"

#include "core/DateTime.h"

#include <algorithm>

WorkWeek Place::getWorktimeFor(int pointId)
{
    if (const auto cached = m_worktimes.constFind(pointId); cached != m_worktimes.cend())
        return *cached;
    const WorkWeek week = OpeningHours::weekOf(getPointById(pointId).worktime);
    // A point without hours is not kept, so its week is worked out anew at each call.
    if (!week.isEmpty())
        m_worktimes.insert(pointId, week);
    return week;
}

WorkWeek Place::getPlaceWorkTime(int deliveryType)
{
    // The union, not one span from the earliest opening to the latest closing, which would take orders for times at
    // which every point is closed.
    QList<WorkWeek> weeks;
    for (const MPoint &point : points()) {
        if (point.serves(deliveryType))
            weeks.append(getWorktimeFor(point.id));
    }
    return OpeningHours::unite(weeks);
}

bool Place::isWorking(int deliveryType, const std::optional<QDateTime> &date)
{
    const WorkWeek week = getPlaceWorkTime(deliveryType);
    if (!date || week.isEmpty())
        return true;
    const QTime time = date->toLocalTime().time();
    // Seconds are dropped, so with a closing time of 14:00, or 50400, the time 14:00:59 still
    // counts as open.
    const int second = time.hour() * 3600 + time.minute() * 60;
    return std::ranges::any_of(OpeningHours::dayOf(week, *date),
                               [second](const WorkInterval &open) { return open.from <= second && second <= open.to; });
}

bool Place::isHoliday(int deliveryType, const std::optional<QDateTime> &date)
{
    const WorkWeek week = getPlaceWorkTime(deliveryType);
    // A week without hours is no holiday, in step with `isWorking`, which calls it open.
    return date && !week.isEmpty() && OpeningHours::dayOf(week, *date).isEmpty();
}

QString Place::getPlaceDayWorkTimeString(int deliveryType, const std::optional<QDateTime> &date)
{
    if (!date)
        return {};
    QStringList intervals;
    for (const WorkInterval &open : OpeningHours::dayOf(getPlaceWorkTime(deliveryType), *date))
        intervals.append(DateTime::getHHMMFromSeconds(open.from) + u'-' + DateTime::getHHMMFromSeconds(open.to));
    return intervals.join(u", ");
}

QMap<int, BusySlot> Place::getOrderBusyTime(const QJsonValue &busySlots, int interval)
{
    return OpeningHours::busyMinutes(busySlots, interval);
}
