/*
 * Reads a past order and its product lines from the server's record, with OrderDetails::fromJson
 * having Json::records build the lines as OrderDetailsProduct.
 */
#include "domain/account/OrderDetails.h"

#include "core/DateTime.h"
#include "core/Json.h"

OrderDetailsProduct OrderDetailsProduct::fromJson(const QJsonObject &record)
{
    return {
        .id = Json::integer(record["id"]),
        .name = Json::text(record["name"]),
        .price = Json::number(record["price"]),
        .amount = Json::integer(record["amount"]),
        .preview = Json::text(record["image"]["preview"]),
    };
}

OrderDetails OrderDetails::fromJson(const QJsonObject &record)
{
    // The delivery, the sum and the external number sit one level down, the rest on the record
    // itself. If details is missing or no object, indexing it gives undefined rather than failing,
    // so the order is still built.
    const QJsonValue details = record["details"];
    return {
        .id = Json::text(record["id"]),
        .created = DateTime::getDateFromUtcTimestamp(Json::text(record["created"])),
        .status = Json::integer(record["status"]),
        .deliveryId = Json::integer(details["deliveryId"]),
        .deliveryName = Json::text(details["deliveryName"]),
        .paySum = Json::number(details["paySum"]),
        .externalNumber = Json::text(details["externalNumber"]),
        .courierDeliveryTime = DateTime::getDateFromUtcTimestamp(Json::text(record["courierDeliveryTime"])),
        .products = Json::records<OrderDetailsProduct>(record["products"]),
        .syncSystem = Json::textOrNumber(record["syncSystem"]),
        .reviewsCount = Json::integer(record["reviewsCount"]),
    };
}
