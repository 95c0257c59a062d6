/*
 * Reads the address and coordinates out of a geocoder record and keeps the whole record beside
 * them.
 */
#include "domain/account/GeocodeMatch.h"

#include "core/Json.h"

GeocodeMatch GeocodeMatch::fromJson(const QJsonObject &record)
{
    return {
        .formattedAddress = Json::text(record["formatted_address"]),
        .lat = Json::number(record["location"]["lat"]),
        .lng = Json::number(record["location"]["lng"]),
        .record = record,
    };
}
