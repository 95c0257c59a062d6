#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <optional>

/// Reads the server's loose JSON: a number may come as text, a list as a record, and "nothing" as null, false, 0 or "".
/// A value that counts as false, or that makes no sense as the type asked for, gives the fallback.
namespace Json {

/// False for a missing value, null, false, 0 and ""; true for everything else, empty lists and records included.
bool isTrue(const QJsonValue &value);

/// A text as it is, a number as its decimal text.
QString text(const QJsonValue &value, const QString &fallback = {});
/// The same, but 0 too is written out: a value that may come as a number or as text reads alike either way.
QString textOrNumber(const QJsonValue &value);
/// A finite number, or a text that holds one.
double number(const QJsonValue &value, double fallback = 0);
/// The same, truncated. A number that does not fit gives the fallback.
int integer(const QJsonValue &value, int fallback = 0);
/// The same, but 0 gives the fallback however it is written.
int nonZero(const QJsonValue &value, int fallback);
/// A whole number, 0 included, or a text that holds one. None for anything else.
std::optional<int> exactInteger(const QJsonValue &value);

/// The elements of a list, or the values of a record (numeric keys in numeric order, then the others).
QJsonArray list(const QJsonValue &value);
/// A record as it is, or a list keyed by position.
QJsonObject record(const QJsonValue &value);
/// Each element of `list` as a whole number; one that is no number gives 0.
QList<int> ids(const QJsonValue &value);

/// `Record::fromJson` of every record in `list`.
template <typename Record>
QList<Record> records(const QJsonValue &value)
{
    const QJsonArray elements = list(value);
    QList<Record> result;
    result.reserve(elements.size());
    for (const QJsonValue &element : elements) {
        if (element.isObject())
            result.append(Record::fromJson(element.toObject()));
    }
    return result;
}

/// `Record::fromJson` of every record in `list`; an element that is no record gives `Record{}`, its declared start.
template <typename Record>
QList<Record> eachRecord(const QJsonValue &value)
{
    const QJsonArray elements = list(value);
    QList<Record> result;
    result.reserve(elements.size());
    for (const QJsonValue &element : elements)
        result.append(element.isObject() ? Record::fromJson(element.toObject()) : Record{});
    return result;
}

/// The list of every record's `toJson`.
template <typename Record>
QJsonArray fromRecords(const QList<Record> &records)
{
    QJsonArray result;
    for (const Record &record : records)
        result.append(record.toJson());
    return result;
}

/// Any JSON text, scalars included. Undefined when it does not parse.
QJsonValue parse(const QByteArray &bytes);
/// The compact UTF-8 text of any value.
QByteArray serialize(const QJsonValue &value);

} // namespace Json
