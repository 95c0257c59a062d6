#include "core/StringFormatter.h"

namespace {

// QChar::isDigit would accept the digits of every script.
bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

} // namespace

QString StringFormatter::getNumberString(const QString &text)
{
    return QString(text).removeIf([](QChar character) { return !isDigit(character); });
}

QString StringFormatter::getPlusPhoneNumber(const QString &phone)
{
    return '+' + getNumberString(phone);
}

QString StringFormatter::getPhoneNumberWithFormat(const QString &phone, const QString &format)
{
    const QString digits = getNumberString(phone);
    QString result = format;
    qsizetype taken = 0;
    qsizetype length = 0;
    for (qsizetype place = 0; place < format.size() && taken < digits.size(); ++place) {
        if (format[place] == u'x' || isDigit(format[place])) {
            result[place] = digits[taken++];
            length = place + 1;
        }
    }
    return result.left(length);
}

QString StringFormatter::replaceFirst(QString text, const QString &placeholder, const QString &value)
{
    if (const qsizetype position = text.indexOf(placeholder); position >= 0)
        text.replace(position, placeholder.size(), value);
    return text;
}
