/*
 * Converts between the zoneless wire text, moments and displayed text. The local and UTC pairs
 * share one writer and one reader and differ only in the time spec they pass, so a text has to be
 * read back with the spec it was written with. The clock texts share a helper that drops whole
 * days, which complements the separate day count. Number parsing is left to Json, and the display
 * locale comes from LocalesManager.
 */
#include "core/DateTime.h"

#include "core/Json.h"
#include "core/LocalesManager.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace {

// The writer emits this for a missing date and IsEmpty::timestamp recognises it, so both have to
// use the same text.
constexpr QStringView kNoTimestamp = u"0000-00-00 00:00:00";
constexpr int kSecondsPerDay = 86'400;
// Past this, a year or a count of days or seconds leaves the range of a date.
constexpr double kLargestPiece = 1e8;

QString toWire(const std::optional<QDateTime> &date, Qt::TimeSpec fields)
{
    if (!date || !date->isValid())
        return kNoTimestamp.toString();
    // The text carries no zone mark: `fields` alone decides whether its digits are local or UTC.
    return date->toTimeSpec(fields).toString(u"yyyy-MM-dd HH:mm:ss");
}

// Each piece is read as a number, and a field past its range carries into the next: "2024-02-30" is 1 March.
std::optional<QDateTime> fromWire(const QString &timestamp, Qt::TimeSpec fields)
{
    if (IsEmpty::timestamp(timestamp))
        return std::nullopt;
    const QStringList halves = timestamp.split(' ');
    // A missing half reads as "", which splits into a single empty piece, so "2024-03-08" yields
    // four pieces and fails the count below.
    const QStringList pieces = halves.value(0).split('-') + halves.value(1).split(':');
    // A text that lacks a piece, or has one that is no number, names no moment, so it gives no date.
    if (halves.size() < 2 || pieces.size() < 6)
        return std::nullopt;
    std::array<qint64, 6> value{};
    for (std::size_t index = 0; index < value.size(); ++index) {
        bool isNumber = false;
        const double number = pieces[static_cast<int>(index)].toDouble(&isNumber);
        if (!isNumber || std::abs(number) > kLargestPiece)
            return std::nullopt;
        // Fractions are cut off, so "05.7" counts as 5.
        value[index] = static_cast<qint64>(number);
    }
    const auto [year, month, dayOfMonth, hours, minutes, seconds] = value;
    const qint64 secondsOfDay = hours * 3600 + minutes * 60 + seconds;
    // Division rounds down, so a negative time borrows a day: -1 second gives -1 day here and
    // 86399 seconds, 23:59:59, below.
    const qint64 extraDays =
        secondsOfDay >= 0 ? secondsOfDay / kSecondsPerDay : -((kSecondsPerDay - 1 - secondsOfDay) / kSecondsPerDay);
    // Counting starts at 1 January because addMonths shortens a day that the target month lacks.
    // For "2024-02-30" it goes to 1 February and then adds 29 days, which is 1 March.
    const QDate day =
        QDate(static_cast<int>(year), 1, 1).addMonths(static_cast<int>(month - 1)).addDays(dayOfMonth - 1 + extraDays);
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(secondsOfDay - extraDays * kSecondsPerDay));
    // Year 0 ends here, since QDate has no such year.
    if (!day.isValid())
        return std::nullopt;

    const QDateTime moment(day, time, fields);
    // Summer time has skipped midnight in some years, and people were born on those days too.
    if (!moment.isValid() || moment.date() != day)
        return day.startOfDay().addMSecs(time.msecsSinceStartOfDay());
    // The digits were read in `fields`; callers get the same moment in local time.
    return moment.toLocalTime();
}

// Gives the clock within a day. Zero, negative and non-finite input gives midnight, and the
// remainder keeps the value within addSecs's range: 200000 leaves 27200, which is 07:33:20.
QTime timeOfDay(double seconds)
{
    const bool isDuration = std::isfinite(seconds) && seconds > 0;
    return QTime(0, 0).addSecs(isDuration ? static_cast<int>(std::fmod(seconds, kSecondsPerDay)) : 0);
}

} // namespace

QString DateTime::getStringWithFormat(const std::optional<QDateTime> &date, const QString &format)
{
    if (!date)
        return {};
    return QLocale(LocalesManager::shared().current())
        .toString(date->toLocalTime(), QString(format).replace("EE", "ddd"));
}

QString DateTime::getTimestampFromDate(const std::optional<QDateTime> &date)
{
    return toWire(date, Qt::LocalTime);
}

QString DateTime::getUtcTimestampFromDate(const std::optional<QDateTime> &date)
{
    return toWire(date, Qt::UTC);
}

std::optional<QDateTime> DateTime::getDateFromTimestamp(const QString &timestamp)
{
    return fromWire(timestamp, Qt::LocalTime);
}

std::optional<QDateTime> DateTime::getDateFromUtcTimestamp(const QString &timestamp)
{
    return fromWire(timestamp, Qt::UTC);
}

QString DateTime::toString(int value)
{
    // Negative numbers get no padding, so -1 stays "-1".
    return value >= 0 && value <= 9 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

int DateTime::timeInSeconds(const QString &text, const QString &sep)
{
    if (sep.isEmpty() || !text.contains(sep))
        return 0;
    const double hours = Json::integer(text.section(sep, 0, 0));
    // Takes everything after the first separator, so "10:30:15" leaves "30:15", which is no number
    // and counts as 0 minutes.
    const double minutes = Json::integer(text.section(sep, 1));
    return Json::integer(hours * 3600 + minutes * 60);
}

QString DateTime::getHHMMfromUTCHHMM(const QString &value, int timeZoneInMinutes)
{
    static const QRegularExpression layout(R"(^\d\d:\d\d$)");
    if (!layout.match(value).hasMatch())
        return {};
    // Only the layout was checked, not the range: "99:99" with no shift is 6039 minutes and gives
    // "100:39".
    const int minutes = value.left(2).toInt() * 60 + value.right(2).toInt() + timeZoneInMinutes;
    // Floored, so that a time moved before midnight reads "-1:30" and not "0:-30".
    const int hours = static_cast<int>(std::floor(minutes / 60.0));
    // With the floored hours the minutes stay within 0 to 59: "00:30" moved by -120 is -90
    // minutes, hence -2 hours and 30 minutes, "-2:30".
    return toString(hours) + ':' + toString(minutes - hours * 60);
}

int DateTime::getDaysFromSeconds(double seconds)
{
    // Truncates, so 86399 seconds are 0 days.
    return Json::integer(seconds / kSecondsPerDay);
}

QString DateTime::getHHMMSSFromSeconds(double seconds)
{
    return timeOfDay(seconds).toString(u"HH:mm:ss");
}

QString DateTime::getHHMMFromSeconds(double seconds)
{
    // Seconds are dropped, not rounded: 59 gives "00:00".
    return timeOfDay(seconds).toString(u"HH:mm");
}

bool IsEmpty::timestamp(const QString &timestamp)
{
    return timestamp.isEmpty() || timestamp == kNoTimestamp;
}
