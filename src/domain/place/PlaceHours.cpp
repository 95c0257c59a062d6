#include "domain/place/Place.h"

#include "core/DateTime.h"

#include <algorithm>

WorkWeek Place::getWorktimeFor(int pointId)
{
    return OpeningHours::weekOf(getPointById(pointId).worktime);
}

WorkWeek Place::getPlaceWorkTime(int deliveryType)
{
    QList<WorkWeek> weeks;
    for (const MPoint &point : getPointsForPlace(deliveryType))
        weeks.append(OpeningHours::weekOf(point.worktime));
    return OpeningHours::unite(weeks);
}

bool Place::isWorking(int deliveryType, const std::optional<QDateTime> &date)
{
    const WorkWeek week = getPlaceWorkTime(deliveryType);
    if (!date || week.isEmpty())
        return true;
    const QTime time = date->toLocalTime().time();
    const int second = time.hour() * 3600 + time.minute() * 60;
    return std::ranges::any_of(OpeningHours::dayOf(week, *date),
                               [second](const WorkInterval &open) { return open.from <= second && second <= open.to; });
}

bool Place::isHoliday(int deliveryType, const std::optional<QDateTime> &date)
{
    const WorkWeek week = getPlaceWorkTime(deliveryType);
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
