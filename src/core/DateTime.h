#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

/// Dates and times as the server writes them ("2024-03-08 19:30:00") and as the guest reads them.
class DateTime {
public:
    /// In local time and the current locale; "" for no date. The pattern has Qt's letters, and "EE" for the short
    /// weekday name.
    static QString getStringWithFormat(const std::optional<QDateTime> &date, const QString &format);

    /// The wire text of the local fields; all zeros for no date.
    static QString getTimestampFromDate(const std::optional<QDateTime> &date);
    static QString getUtcTimestampFromDate(const std::optional<QDateTime> &date);
    /// None for an empty or malformed text. Both give the moment in local time.
    static std::optional<QDateTime> getDateFromTimestamp(const QString &timestamp);
    static std::optional<QDateTime> getDateFromUtcTimestamp(const QString &timestamp);

    /// 0 to 9 with a leading "0"; other numbers as they are.
    static QString toString(int value);

    /// The seconds in "HH:MM"; 0 without the separator. Whatever follows the first one has to be one number to count.
    static int timeInSeconds(const QString &text, const QString &sep = QStringLiteral(":"));
    static int getMinutesFromHHMM(const QString &value) { return timeInSeconds(value) / 60; }
    static int getSecondsFromHHMM(const QString &value) { return timeInSeconds(value); }
    /// "HH:MM" moved by the minutes, and not wrapped into one day: "23:30" and 60 give "24:30". "" for any other text.
    static QString getHHMMfromUTCHHMM(const QString &value, int timeZoneInMinutes);
    static int getDaysFromSeconds(double seconds);
    /// What is left after the whole days.
    static QString getHHMMSSFromSeconds(double seconds);
    static QString getHHMMFromSeconds(double seconds);
};

/// Tests for the server's ways of saying "no value".
class IsEmpty {
public:
    static bool timestamp(const QString &timestamp);
};
