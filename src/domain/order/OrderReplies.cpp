/*
 * Reads the server's replies about refused orders, created orders and card payments into plain
 * structs, one parser for each kind of reply.
 */
#include "domain/order/OrderReplies.h"

#include "core/Json.h"

OrderError OrderError::fromJson(const QJsonObject &record)
{
    return {
        .id = Json::text(record["id"]),
        .description = Json::text(record["description"]),
        .items = Json::ids(record["items"]),
    };
}

CreatedOrder CreatedOrder::fromJson(const QJsonObject &data)
{
    const QJsonValue item = data["item"];
    // The price within the item comes first, and the one beside the item is the fallback: with no
    // price in the item and 25 in the outer "prices", the result is 25.
    return {
        .id = Json::text(item["id"]),
        .hash = Json::text(item["orderHash"]),
        .message = Json::text(data["message"]),
        .priceResult = Json::number(item["prices"]["priceResult"], Json::number(data["prices"]["priceResult"])),
    };
}

PaymentInfo PaymentInfo::fromJson(const QJsonObject &data)
{
    return {.canPay = Json::isTrue(data["can_pay"]), .status = Json::exactInteger(data["status"])};
}

PaymentForm PaymentForm::fromJson(const QJsonObject &data)
{
    return {
        .formUrl = Json::text(data["formUrl"]),
        .successUrl = Json::text(data["successUrl"]),
        .failUrl = Json::text(data["failUrl"]),
    };
}
