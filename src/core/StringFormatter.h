#pragma once

#include <QString>

/// Phone numbers, and texts with placeholders.
class StringFormatter {
public:
    /// Only the digits 0 to 9.
    static QString getNumberString(const QString &text);
    /// "+" and the digits: the form in which the server takes a phone number.
    static QString getPlusPhoneNumber(const QString &phone);
    /// Pours the digits into a mask whose slots are "x" and its own digits. The result ends with its last digit, so
    /// deleting that digit also deletes the separators before it.
    static QString getPhoneNumberWithFormat(const QString &phone, const QString &format);

    /// Fills the first occurrence only: a text may hold one placeholder twice, for two values.
    static QString replaceFirst(QString text, const QString &placeholder, const QString &value);
};
