/*
 * Turns date and time limits into wheels and the chosen rows back into a moment. In both pickers a
 * turned wheel goes through `turn` to `moveTo`, which combines the new row with the values of the
 * other wheels, applies the limits and shows all wheels again. `answer` then sends the stored
 * value, so `moveTo` is the one place that keeps it within the limits.
 */
#include "ui/dialogs/DateTimePickers.h"

#include "core/AppManager.h"
#include "core/LocalesManager.h"

#include <QLocale>

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;
constexpr int kMonths = 12;
constexpr int kHour = 60;
constexpr int kLastMinute = 24 * kHour - 1;
constexpr int kMinuteMs = 60'000;

enum DateWheel { DayWheel, MonthWheel, YearWheel };
enum TimeWheel { HourWheel, MinuteWheel };

QStringList numbers(int first, int last, int digits = 1)
{
    QStringList titles;
    for (int number = first; number <= last; ++number)
        titles.append(QString::number(number).rightJustified(digits, '0'));
    return titles;
}

QStringList monthNames()
{
    const QLocale locale(LocalesManager::shared().current());
    QStringList names;
    for (int month = 1; month <= kMonths; ++month)
        names.append(locale.monthName(month));
    return names;
}

QDate dayOf(const std::optional<QDateTime> &limit, QDate otherwise)
{
    return limit ? limit->toLocalTime().date() : otherwise;
}

/// The minute of `day` in which `moment` lies: negative before that day, and past its last minute after it.
int minuteOf(QDate day, const QDateTime &moment)
{
    // Limits are compared in local time, because the wheels show local days and hours.
    const QDateTime local = moment.toLocalTime();
    if (local.date() != day)
        return local.date() < day ? -1 : kLastMinute + 1;
    return local.time().msecsSinceStartOfDay() / kMinuteMs;
}

/// An earliest moment within a minute rules that minute out.
int firstMinute(QDate day, const std::optional<QDateTime> &earliest)
{
    // Rounds up to a whole minute: 10:00:00 stays minute 600, while 10:00:30 becomes 10:01:29.999
    // and gives 601. An earliest moment of 23:59:30 lands on the next day and gives 1440, past
    // `kLastMinute`, so nothing is left to choose.
    return earliest ? std::max(0, minuteOf(day, earliest->addMSecs(kMinuteMs - 1))) : 0;
}

// A latest moment before the day gives -1, which is below every first minute and so marks the day
// as having no choice.
int lastMinute(QDate day, const std::optional<QDateTime> &latest)
{
    return latest ? std::min(kLastMinute, minuteOf(day, *latest)) : kLastMinute;
}

/// A clock change can skip a time of day; the hour after it stands in.
QDateTime momentOf(QDate day, QTime time)
{
    // With 02:00 to 03:00 skipped, an invalid 02:30 becomes 150 minutes after the day's start,
    // which is 03:30.
    const QDateTime moment(day, time);
    return moment.isValid() ? moment : day.startOfDay().addMSecs(time.msecsSinceStartOfDay());
}

} // namespace

// `m_last` is raised to `m_first` when the limits contradict each other, since `std::clamp` needs
// them in order; one day then remains. The time has no wheel here and goes into the answer as it
// came, or as midnight.
DatePicker::DatePicker(const DateTimeOptions &options)
    : PickerPopup(Screens::POPUP_DATE, options.title, options.acceptLabel, options.cancelLabel),
      m_first(dayOf(options.earliest, {kFirstYear, 1, 1})),
      m_last(std::max(m_first, dayOf(options.latest, {kLastYear, kMonths, 31}))),
      m_time(options.time.value_or(QTime(0, 0)))
{
    const QDate preset = options.date && options.date->isValid() ? *options.date : AppManager::shared().now().date();
    moveTo(preset.year(), preset.month(), preset.day());
}

void DatePicker::turn(int wheel, int row)
{
    moveTo(wheel == YearWheel ? m_first.year() + row : m_date.year(), wheel == MonthWheel ? row + 1 : m_date.month(),
           wheel == DayWheel ? row + 1 : m_date.day());
}

void DatePicker::moveTo(int year, int month, int day)
{
    // The day is cut to the month's length before the limits apply: from 31 January, a turn to
    // February gives the 28th or 29th. The earlier 31 is not remembered.
    m_date = std::clamp(QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth())), m_first, m_last);

    const int length = m_date.daysInMonth();
    // With a first date of 10 March, March of that year starts at day 10, row 9; later months
    // start at day 1.
    const int firstDay = std::max(m_first, QDate(m_date.year(), m_date.month(), 1)).day();
    const int lastDay = std::min(m_last, QDate(m_date.year(), m_date.month(), length)).day();
    const int firstMonth = m_date.year() == m_first.year() ? m_first.month() : 1;
    const int lastMonth = m_date.year() == m_last.year() ? m_last.month() : kMonths;
    showWheels({
        {numbers(1, length), m_date.day() - 1, firstDay - 1, lastDay - 1, 0.25},
        {monthNames(), m_date.month() - 1, firstMonth - 1, lastMonth - 1, 0.45},
        {.titles = numbers(m_first.year(), m_last.year()),
         .selectedIndex = m_date.year() - m_first.year(),
         .share = 0.3},
    });
}

void DatePicker::answer()
{
    emit answered(DateTimeChoice::of(momentOf(m_date, m_time)));
}

// `m_day` must stay declared before `m_first` and `m_last`, whose initial values are computed from
// it.
TimePicker::TimePicker(const DateTimeOptions &options)
    : PickerPopup(Screens::POPUP_DATE, options.title, options.acceptLabel, options.cancelLabel),
      m_day(options.date.value_or(AppManager::shared().now().date())), m_first(firstMinute(m_day, options.earliest)),
      m_last(lastMinute(m_day, options.latest))
{
    const QTime preset = options.time.value_or(AppManager::shared().now().time());
    moveTo(preset.hour(), preset.minute());
}

void TimePicker::turn(int wheel, int row)
{
    moveTo(wheel == HourWheel ? row : m_time / kHour, wheel == MinuteWheel ? row : m_time % kHour);
}

void TimePicker::moveTo(int hour, int minute)
{
    const bool hasChoice = m_first <= m_last;
    m_time = hour * kHour + minute;
    // Without a choice the bounds are reversed, which `std::clamp` does not allow, so the time
    // stays as it is.
    if (hasChoice)
        m_time = std::clamp(m_time, m_first, m_last);

    // Limits become rows of the current hour. With 09:20 as the first time, minute 560, hour 9
    // starts at row 20, while hour 10 gets -40 and is open from its first minute.
    const int hourStart = m_time - m_time % kHour;
    showWheels({
        {numbers(0, kLastMinute / kHour, 2), m_time / kHour, m_first / kHour, hasChoice ? m_last / kHour : -1, 0.5},
        {numbers(0, kHour - 1, 2), m_time - hourStart, m_first - hourStart, m_last - hourStart, 0.5},
    });
}

void TimePicker::answer()
{
    if (m_first <= m_last)
        emit answered(DateTimeChoice::of(momentOf(m_day, QTime(m_time / kHour, m_time % kHour))));
}
