/*
 * Turns the server's answer to a check into typed values. MOrderCheck::fromJson hands each part of
 * the data to the parser of its type, then drops the payment systems that Config has not enabled.
 */
#include "domain/order/MOrderCheck.h"

#include "core/Config.h"
#include "core/Json.h"
#include "core/To.h"

MOrderPrices MOrderPrices::fromJson(const QJsonObject &record)
{
    return {
        .basket = Json::number(record["basket"]),
        .delivery = Json::number(record["delivery"]),
        .deliveryIsSetByManager = Json::isTrue(record["deliveryIsSetByManager"]),
        .discount = Json::number(record["discount"]),
    };
}

double MOrderPrices::total() const
{
    // The flag deliveryIsSetByManager plays no part here. A basket of 20.00 with a discount of
    // 2.50 and a delivery of 3.00 gives 20.50.
    return To::fixed2(basket - discount + delivery);
}

MWarning MWarning::fromJson(const QJsonObject &record)
{
    return {.id = Json::text(record["id"]), .description = Json::text(record["description"])};
}

MOrderCheck MOrderCheck::fromJson(const QJsonObject &data)
{
    // A missing "delivery" or "prices" becomes an empty object, which its parser still reads.
    MOrderCheck check{
        .delivery = MDelivery::fromJson(data["delivery"].toObject()),
        .paysystems = Json::records<MPaysystem>(data["paysystems"]),
        .presents = Json::eachRecord<MOrderProduct>(data["presents"]),
        .prices = MOrderPrices::fromJson(data["prices"].toObject()),
        .products = Json::eachRecord<MOrderProduct>(data["products"]),
        .warnings = Json::eachRecord<MWarning>(data["warnings"]),
    };
    check.paysystems.removeIf([](const MPaysystem &paysystem) { return !Config::paysystemsIsEnabled(paysystem.id); });
    return check;
}
