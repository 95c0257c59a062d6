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
    const QDateTime local = moment.toLocalTime();
    if (local.date() != day)
        return local.date() < day ? -1 : kLastMinute + 1;
    return local.time().msecsSinceStartOfDay() / kMinuteMs;
}

/// An earliest moment within a minute rules that minute out.
int firstMinute(QDate day, const std::optional<QDateTime> &earliest)
{
    return earliest ? std::max(0, minuteOf(day, earliest->addMSecs(kMinuteMs - 1))) : 0;
}

int lastMinute(QDate day, const std::optional<QDateTime> &latest)
{
    return latest ? std::min(kLastMinute, minuteOf(day, *latest)) : kLastMinute;
}

/// A clock change can skip a time of day; the hour after it stands in.
QDateTime momentOf(QDate day, QTime time)
{
    const QDateTime moment(day, time);
    return moment.isValid() ? moment : day.startOfDay().addMSecs(time.msecsSinceStartOfDay());
}

} // namespace

DatePicker::DatePicker(const DateTimeOptions &options)
    : PickerPopup(Screens::POPUP_DATE, options.title, options.acceptLabel, options.cancelLabel),
      m_first(dayOf(options.earliest, {kFirstYear, 1, 1})),
      m_last(std::max(m_first, dayOf(options.latest, {kLastYear, kMonths, 31}))),
      m_time(options.time.value_or(QTime(0, 0))), m_days(addWheel({})), m_months(addWheel(monthNames(), {}, 2)),
      m_years(addWheel(numbers(m_first.year(), m_last.year()), {}, 1.25))
{
    connect(m_days, &PickerWheel::turned, this, [this](int row) { moveTo(m_date.year(), m_date.month(), row + 1); });
    connect(m_months, &PickerWheel::turned, this, [this](int row) { moveTo(m_date.year(), row + 1, m_date.day()); });
    connect(m_years, &PickerWheel::turned, this,
            [this](int row) { moveTo(m_first.year() + row, m_date.month(), m_date.day()); });

    const QDate preset = options.date && options.date->isValid() ? *options.date : AppManager::shared().now().date();
    moveTo(preset.year(), preset.month(), preset.day());
}

void DatePicker::moveTo(int year, int month, int day)
{
    m_date = std::clamp(QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth())), m_first, m_last);

    const QDate monthStart(m_date.year(), m_date.month(), 1);
    const QDate monthEnd = monthStart.addDays(m_date.daysInMonth() - 1);
    m_days->setTitles(numbers(1, m_date.daysInMonth()));
    m_days->select(m_date.day() - 1, std::max(m_first, monthStart).day() - 1, std::min(m_last, monthEnd).day() - 1);

    const QDate yearStart(m_date.year(), 1, 1);
    const QDate yearEnd(m_date.year(), kMonths, 31);
    m_months->select(m_date.month() - 1, std::max(m_first, yearStart).month() - 1,
                     std::min(m_last, yearEnd).month() - 1);
    m_years->select(m_date.year() - m_first.year());
}

void DatePicker::answer()
{
    emit answered(DateTimeChoice::of(momentOf(m_date, m_time)));
}

TimePicker::TimePicker(const DateTimeOptions &options)
    : PickerPopup(Screens::POPUP_DATE, options.title, options.acceptLabel, options.cancelLabel),
      m_day(options.date.value_or(AppManager::shared().now().date())), m_first(firstMinute(m_day, options.earliest)),
      m_last(lastMinute(m_day, options.latest)), m_hours(addWheel(numbers(0, 23, 2))),
      m_minutes(addWheel(numbers(0, kHour - 1, 2)))
{
    connect(m_hours, &PickerWheel::turned, this, [this](int row) { moveTo(row, m_time % kHour); });
    connect(m_minutes, &PickerWheel::turned, this, [this](int row) { moveTo(m_time / kHour, row); });

    const QTime preset = options.time.value_or(AppManager::shared().now().time());
    moveTo(preset.hour(), preset.minute());
}

void TimePicker::moveTo(int hour, int minute)
{
    m_time = hour * kHour + minute;
    if (m_first > m_last) {
        m_hours->select(hour, 0, -1);
        m_minutes->select(minute, 0, -1);
        return;
    }
    m_time = std::clamp(m_time, m_first, m_last);
    const int hourStart = m_time - m_time % kHour;
    m_hours->select(m_time / kHour, m_first / kHour, m_last / kHour);
    m_minutes->select(m_time - hourStart, m_first - hourStart, m_last - hourStart);
}

void TimePicker::answer()
{
    if (m_first <= m_last)
        emit answered(DateTimeChoice::of(momentOf(m_day, QTime(m_time / kHour, m_time % kHour))));
}
