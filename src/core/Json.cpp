/*
 * Turns loosely typed JSON into definite types without reporting errors: unusable input ends as a
 * fallback, an empty container or no value. The number readers build on one another, from `number`
 * through `integer` to `nonZero`, so a change in the first reaches the others. Lists and records
 * convert into each other, and `list` also feeds the typed record readers in the header. `parse`
 * and `serialize` work around Qt's documents holding only lists and records.
 */
#include "core/Json.h"

#include <QJsonDocument>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Json {

bool isTrue(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return value.toDouble() != 0 && !std::isnan(value.toDouble());
    case QJsonValue::String:
        return !value.toString().isEmpty();
    default:
        // Null and undefined land here too, and count as false.
        return value.isArray() || value.isObject();
    }
}

QString text(const QJsonValue &value, const QString &fallback)
{
    if (value.isString()) {
        const QString result = value.toString();
        return result.isEmpty() ? fallback : result;
    }
    // Zero fails this test and ends in the fallback below. The 'f' format avoids exponents, so a
    // million reads "1000000".
    if (value.isDouble() && isTrue(value))
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    return value.toBool() ? QStringLiteral("true") : fallback;
}

QString textOrNumber(const QJsonValue &value)
{
    return value.isDouble() ? QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest) : text(value);
}

double number(const QJsonValue &value, double fallback)
{
    if (value.isString()) {
        bool isNumber = false;
        const double result = value.toString().toDouble(&isNumber);
        // A text "0" is returned as 0, unlike the number 0, which gives the fallback below.
        return isNumber && std::isfinite(result) ? result : fallback;
    }
    const double result = value.toDouble();
    // Booleans, null, lists and records read as 0 here, so they give the fallback as well.
    return result != 0 && std::isfinite(result) ? result : fallback;
}

int integer(const QJsonValue &value, int fallback)
{
    // `number` would turn true into the fallback, so booleans are settled first.
    if (value.isBool())
        return value.toBool() ? 1 : fallback;
    const double result = number(value, fallback);
    // The range is tested before the cast, which would be undefined for a number that does not
    // fit. 2.9 becomes 2, and 2147483648 gives the fallback.
    return std::abs(result) <= std::numeric_limits<int>::max() ? static_cast<int>(result) : fallback;
}

int nonZero(const QJsonValue &value, int fallback)
{
    // Read without the fallback, so that "0" and 0.5, which truncates to 0, are caught below as
    // well.
    const int result = integer(value);
    return result != 0 ? result : fallback;
}

std::optional<int> exactInteger(const QJsonValue &value)
{
    bool isWhole = false;
    // Goes through the decimal text, because toInt rejects a fraction: 1.5 becomes "1.5" and gives
    // none, where `integer` would give 1.
    const int result = (value.isDouble() ? textOrNumber(value) : value.toString()).toInt(&isWhole);
    return isWhole ? std::optional(result) : std::nullopt;
}

QJsonArray list(const QJsonValue &value)
{
    if (!value.isObject())
        return value.toArray();

    // Qt keeps keys in text order, which would put "10" before "2".
    const QJsonObject object = value.toObject();
    std::vector<std::pair<qulonglong, QJsonValue>> ranked;
    ranked.reserve(object.size());
    for (auto member = object.begin(); member != object.end(); ++member) {
        bool isNumber = false;
        const qulonglong key = member.key().toULongLong(&isNumber);
        // Other keys share the highest rank and so come last; the stable sort keeps them in Qt's
        // order. Keys "10", "2" and "x" come out as "2", "10", "x".
        ranked.emplace_back(isNumber ? key : std::numeric_limits<qulonglong>::max(), member.value());
    }
    std::ranges::stable_sort(ranked, {}, [](const auto &entry) { return entry.first; });

    QJsonArray result;
    for (const auto &entry : ranked)
        result.append(entry.second);
    return result;
}

QJsonObject record(const QJsonValue &value)
{
    if (!value.isArray())
        return value.toObject();
    QJsonObject result;
    // The size before each insertion is the element's position, so the keys run "0", "1", "2".
    for (const QJsonValue element : value.toArray())
        result.insert(QString::number(result.size()), element);
    return result;
}

QList<int> ids(const QJsonValue &value)
{
    QList<int> result;
    // Elements that are no number are kept as 0, so positions match the source list.
    for (const QJsonValue element : list(value))
        result.append(integer(element));
    return result;
}

QJsonValue parse(const QByteArray &bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();

    // Qt parses a scalar only inside a list.
    const QJsonArray wrapped = QJsonDocument::fromJson('[' + bytes + ']').array();
    // "5" becomes "[5]" and gives 5. Empty input gives an empty list and "1,2" a list of two, and
    // both count as unparsable.
    return wrapped.size() == 1 ? wrapped.first() : QJsonValue(QJsonValue::Undefined);
}

QByteArray serialize(const QJsonValue &value)
{
    // QJsonDocument cannot hold a bare scalar, so the value is wrapped in a list and the brackets
    // are cut off: "[5]" leaves "5".
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.sliced(1, wrapped.size() - 2);
}

} // namespace Json
