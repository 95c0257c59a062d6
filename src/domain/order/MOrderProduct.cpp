/*
 * Converts an order line from and to JSON with the same eight keys in both directions, so a key
 * changed in one method must change in the other. Modifiers are lines themselves, so both methods
 * call themselves for each nested level, down to a line without modifiers.
 */
#include "domain/order/MOrderProduct.h"

#include "core/Json.h"

MOrderProduct MOrderProduct::fromJson(const QJsonObject &record)
{
    return {
        .id = Json::integer(record["id"]),
        .name = Json::text(record["name"]),
        .dPrice = Json::number(record["dPrice"]),
        .price = Json::number(record["price"]),
        .amount = Json::number(record["amount"]),
        .modifiers = Json::eachRecord<MOrderProduct>(record["modifiers"]),
        .presentType = Json::text(record["presentType"]),
        .stepId = Json::integer(record["stepId"]),
    };
}

QJsonObject MOrderProduct::toJson() const
{
    return {
        {"id", id},
        {"name", name},
        {"dPrice", dPrice},
        {"price", price},
        {"amount", amount},
        {"modifiers", Json::fromRecords(modifiers)},
        {"presentType", presentType},
        {"stepId", stepId},
    };
}
