/*
 * Turns each point's seven days into rows for display and into a week for checking a time. `add`
 * fills the table that `isWorking` then searches, so until the first `add` no point reads as open.
 */
#include "domain/place/PointsWorktime.h"

#include "domain/catalogue/SettingsManager.h"

#include <algorithm>

using OpeningHours::kDaysPerWeek;

namespace {

const QString kClosed = QStringLiteral("worktime_closed");
const QStringList kDayKeys{"worktime_monday", "worktime_tuesday",  "worktime_wednesday", "worktime_thursday",
                           "worktime_friday", "worktime_saturday", "worktime_sunday"};

/// `first` and `last` count from Monday.
WorktimeRow rowOf(int first, int last, const QString &text)
{
    const int count = last - first + 1;
    // Only a whole week is flagged as closed or round the clock and goes without a title. A closed
    // weekend keeps its day keys, and its `isClosed` stays false.
    if (count == kDaysPerWeek && text == kClosed)
        return {.text = kClosed, .isClosed = true};
    if (count == kDaysPerWeek && text == u"00:00 - 00:00")
        return {.text = "worktime24/7", .is24per7 = true};
    if (count == 1)
        return {kDayKeys[first], text};
    return {kDayKeys[first] + (count == 2 ? u',' : u'-') + kDayKeys[last], text};
}

QList<WorktimeRow> rowsOf(const QList<WorkDay> &days)
{
    if (days.size() != kDaysPerWeek)
        return {};

    // The data starts the week on Sunday, the rows on Monday.
    const auto textOf = [&days](int position) -> QString {
        // Position 0, Monday, reads `days[1]`; position 6, Sunday, wraps round to `days[0]`.
        const WorkDay &day = days[(position + 1) % kDaysPerWeek];
        return day.isWorking ? day.from + " - " + day.to : kClosed;
    };
    QList<WorktimeRow> rows;
    int first = 0;
    for (int last = 0; last < kDaysPerWeek; ++last) {
        // A run ends on Sunday or where the next day's text differs. With 10:00 - 22:00 from
        // Monday to Friday and a closed weekend, the rows cover 0 to 4 and 5 to 6.
        if (last + 1 == kDaysPerWeek || textOf(last + 1) != textOf(first)) {
            rows.append(rowOf(first, last, textOf(first)));
            first = last + 1;
        }
    }
    return rows;
}

} // namespace

PointsWorktime &PointsWorktime::shared()
{
    static PointsWorktime instance;
    return instance;
}

void PointsWorktime::add(const QList<MPoint> &points)
{
    // The offset is worked into the weeks here, so a later change of it needs another `add`.
    const qint64 shift = SettingsManager::shared().orderTimezone;
    m_items.clear();
    for (const MPoint &point : points)
        m_items.insert(point.id, {point, rowsOf(point.worktime), OpeningHours::weekOf(point.worktime, shift)});
}

bool PointsWorktime::isWorking(int pointId, const QDateTime &date, int hours, int mins) const
{
    const int second = hours * 3600 + mins * 60;
    // Opening at 10:00, or 36000, is not yet inside; 10:01, or 36060, is.
    const auto isInside = [second](const WorkInterval &open) { return open.from < second && second < open.to; };
    return std::ranges::any_of(m_items, [&](const PointHours &item) {
        const bool isAsked = pointId == 0 ? item.point.isDeliveryPoint : item.point.id == pointId;
        return isAsked && std::ranges::any_of(OpeningHours::dayOf(item.isWorking, date), isInside);
    });
}
