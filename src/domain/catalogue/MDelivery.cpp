/*
 * Converts a delivery type from and to JSON.
 */
#include "domain/catalogue/MDelivery.h"

#include "core/Config.h"
#include "core/Json.h"

MDelivery MDelivery::fromJson(const QJsonObject &record)
{
    // A missing or zero id becomes courier, so no record read here has id 0.
    return {
        .id = Json::nonZero(record[u"id"], Config::delivery_type_courier),
        .name = Json::text(record[u"name"]),
        .cities = Json::ids(record[u"cities"]),
    };
}

QJsonObject MDelivery::toJson() const
{
    return {{"id", id}, {"name", name}};
}
