/*
 * Converts cities and streets from and to JSON, under the same keys in both directions.
 */
#include "domain/catalogue/MCity.h"

#include "core/Json.h"

MCity MCity::fromJson(const QJsonValue &value)
{
    return {.id = Json::integer(value[u"id"]), .name = Json::text(value[u"name"])};
}

QJsonObject MCity::toJson() const
{
    return {{"id", id}, {"name", name}};
}

MStreet MStreet::fromJson(const QJsonValue &value)
{
    // Checked first, since a string has no members to index and its text would be lost.
    if (value.isString())
        return {.name = value.toString()};
    return {
        .id = Json::integer(value[u"id"]),
        .name = Json::text(value[u"name"]),
        .cityId = Json::integer(value[u"cityId"]),
    };
}

QJsonObject MStreet::toJson() const
{
    return {{"id", id}, {"name", name}, {"cityId", cityId}};
}
