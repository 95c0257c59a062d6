/*
 * Reads a point of the account data, with its photos, info blocks and week of hours, and tells
 * which delivery types it serves. `Place` builds its list of points through `fromJson` and filters
 * it with `serves`.
 */
#include "domain/place/MPoint.h"

#include "core/Config.h"
#include "core/Json.h"

#include <cmath>

namespace {

/// What is not on the globe counts as missing.
double degrees(const QJsonValue &value, const QJsonValue &otherValue, double limit)
{
    const double result = Json::number(value, Json::number(otherValue));
    // A latitude of 95 becomes 0, and `hasCoordinates` then denies the point a position whatever
    // its longitude; exactly 90 still passes.
    return std::abs(result) <= limit ? result : 0;
}

/// Every entry is a day, so that the week keeps its seven: one that is no record is closed.
QList<WorkDay> weekOf(const QJsonValue &worktime)
{
    QList<WorkDay> days;
    // Skipping a bad entry would leave six days, and `OpeningHours::weekOf` answers any count but
    // seven with no hours at all.
    for (const QJsonValue day : Json::list(worktime))
        days.append(WorkDay::fromJson(day.toObject()));
    return days;
}

} // namespace

MPhoto MPhoto::fromJson(const QJsonObject &record)
{
    return {
        .id = Json::integer(record[u"id"]),
        .preview = Json::integer(record[u"preview"]),
        .standard = Json::integer(record[u"standard"]),
    };
}

MPoint MPoint::fromJson(const QJsonObject &record)
{
    return {
        .id = Json::integer(record[u"id"]),
        .cityId = Json::integer(record[u"cityId"]),
        .name = Json::text(record[u"name"]),
        .address = Json::text(record[u"address"]),
        .isDeliveryPoint = Json::integer(record[u"isDeliveryPoint"]) == 1,
        .isSelfPoint = Json::integer(record[u"isSelfPoint"]) == 1,
        .phone = Json::text(record[u"phone"]),
        .email = Json::text(record[u"email"]),
        .site = Json::text(record[u"site"]),
        .vk = Json::text(record[u"vk"]),
        .ok = Json::text(record[u"ok"]),
        .fb = Json::text(record[u"fb"]),
        .instagram = Json::text(record[u"instagram"]),
        .latitude = degrees(record[u"latitude"], record[u"lat"], 90),
        .longitude = degrees(record[u"longitude"], record[u"lng"], 180),
        .googleId = Json::text(record[u"googleId"]),
        .worktime = weekOf(record[u"worktime"]),
        .gallery = Json::records<MPhoto>(record[u"gallery"]),
        .info = Json::records<MInfo>(record[u"info"]),
        .record = record,
    };
}

bool MPoint::serves(int deliveryType) const
{
    if (deliveryType == Config::delivery_type_courier)
        return isDeliveryPoint;
    // A type other than pick-up passes without a look at the point; pick-up itself needs
    // `isSelfPoint`.
    return deliveryType != Config::delivery_type_self || isSelfPoint;
}
