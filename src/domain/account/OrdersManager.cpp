/*
 * Turns the order records of a reply into a shared list that each add replaces. The client has to
 * be set in User before that, because each order's uid takes in the client's id.
 */
#include "domain/account/OrdersManager.h"

#include "core/Json.h"
#include "domain/account/User.h"

OrderModel OrderModel::fromJson(const QJsonObject &record)
{
    const QString id = Json::text(record["id"]);
    const QString created = Json::text(record["created"]);
    // The uid joins the id, the type and the client's id: 15, 2 and 7 give 15_2_7. Its type is the
    // record's text, without the fallback of 1 that the type field has.
    return {
        .accountId = Json::integer(record["accountId"]),
        .created = created,
        .data = Json::record(record["data"]),
        .type = Json::nonZero(record["type"], 1),
        .deliveryId = Json::integer(record["deliveryId"]),
        .deliveryName = Json::text(record["deliveryName"]),
        .id = id,
        .uid = id + '_' + Json::text(record["type"]) + '_' + User::client().id,
        .externalNumber = Json::text(record["externalNumber"]),
        .state = Json::nonZero(record["state"], 1),
        .status = Json::nonZero(record["status"], 1),
        .readState = Json::nonZero(record["readState"], 1),
        .updated = Json::text(record["updated"], created),
        .price = Json::text(record["price"]),
    };
}

double OrderModel::priceValue() const
{
    // Parsed on each call, because the price is kept as text.
    return Json::number(price);
}

OrdersManager &OrdersManager::shared()
{
    static OrdersManager manager;
    return manager;
}

void OrdersManager::add(const QJsonValue &records)
{
    m_items = Json::eachRecord<OrderModel>(records);
}
