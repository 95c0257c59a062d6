#include "core/DateTime.h"

#include "core/Json.h"
#include "core/LocalesManager.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr QStringView kNoTimestamp = u"0000-00-00 00:00:00";
constexpr int kSecondsPerDay = 86'400;

QString toWire(const std::optional<QDateTime> &date, Qt::TimeSpec fields)
{
    if (!date || !date->isValid())
        return kNoTimestamp.toString();
    return date->toTimeSpec(fields).toString(u"yyyy-MM-dd HH:mm:ss");
}

std::optional<QDateTime> fromWire(const QString &timestamp, Qt::TimeSpec fields)
{
    static const QRegularExpression layout(R"(^(\d{4})-(\d\d?)-(\d\d?) (\d\d?):(\d\d?):(\d\d?)(\.\d+)?$)");
    const QRegularExpressionMatch match = layout.match(timestamp);
    const auto field = [&match](int index) { return match.capturedView(index).toInt(); };
    const QDate day(field(1), field(2), field(3));
    const QTime time(field(4), field(5), field(6));
    if (!day.isValid() || !time.isValid())
        return std::nullopt;

    const QDateTime moment(day, time, fields);
    // Summer time has skipped midnight in some years, and people were born on those days too.
    if (!moment.isValid() || moment.date() != day)
        return day.startOfDay().addMSecs(time.msecsSinceStartOfDay());
    return moment.toLocalTime();
}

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
    return value >= 0 && value <= 9 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

int DateTime::timeInSeconds(const QString &text, const QString &sep)
{
    if (sep.isEmpty() || !text.contains(sep))
        return 0;
    const double hours = Json::integer(text.section(sep, 0, 0));
    const double minutes = Json::integer(text.section(sep, 1));
    return Json::integer(hours * 3600 + minutes * 60);
}

QString DateTime::getHHMMfromUTCHHMM(const QString &value, int timeZoneInMinutes)
{
    static const QRegularExpression layout(R"(^\d\d:\d\d$)");
    if (!layout.match(value).hasMatch())
        return {};
    const int minutes = value.left(2).toInt() * 60 + value.right(2).toInt() + timeZoneInMinutes;
    // Floored, so that a time moved before midnight reads "-1:30" and not "0:-30".
    const int hours = static_cast<int>(std::floor(minutes / 60.0));
    return toString(hours) + ':' + toString(minutes - hours * 60);
}

int DateTime::getDaysFromSeconds(double seconds)
{
    return Json::integer(seconds / kSecondsPerDay);
}

QString DateTime::getHHMMSSFromSeconds(double seconds)
{
    return timeOfDay(seconds).toString(u"HH:mm:ss");
}

QString DateTime::getHHMMFromSeconds(double seconds)
{
    return timeOfDay(seconds).toString(u"HH:mm");
}

bool IsEmpty::timestamp(const QString &timestamp)
{
    return timestamp.isEmpty() || timestamp == kNoTimestamp;
}
