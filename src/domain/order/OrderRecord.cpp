/*
 * Builds the JSON record of an order from the cart and CurrentOrder. One of two helpers supplies
 * the members that differ between courier and pick-up, and composeOrderRecord adds those that both
 * share. It only reads, so the forms must have stored their values before.
 */
#include "domain/order/OrderRecord.h"

#include "core/Config.h"
#include "core/Json.h"
#include "core/StringFormatter.h"
#include "domain/account/User.h"
#include "domain/cart/CartManager.h"
#include "domain/order/CurrentOrder.h"

namespace {

// The courier's time goes under "orderTime", whereas a pick-up order carries its time within
// "deliveryDetails".
QJsonObject courierMembers()
{
    const QJsonObject address{
        {"street", CurrentOrder::street().toJson()},
        {"house", CurrentOrder::house()},
        {"intercom", CurrentOrder::intercom()},
        {"entrance", CurrentOrder::entrance()},
        {"floor", CurrentOrder::floor()},
        {"flat", CurrentOrder::flat()},
        {"structure", CurrentOrder::structure()},
    };
    // The location is found by city, street and house alone, so another flat or entrance does not
    // change it. When there is none to send, the key is left out altogether.
    QJsonObject details{{"address", address}};
    if (const QJsonValue location = User::getGeoPositionByAddress(CurrentOrder::getAddressName());
        Json::isTrue(location))
        details.insert("location", location);

    // The form fills in a time whenever it is shown, which must not pass for the guest's wish.
    const QString time = User::isDeliveryAsap() ? QString() : CurrentOrder::deliveryTimeString();
    return {
        {"isDeliveryAsap", User::isDeliveryAsap()},
        {"deliveryDetails", details},
        {"orderTime", QJsonObject{{"to", time}}},
        {"discontCard", QJsonObject{{"name", CurrentOrder::discontCard()}}},
    };
}

QJsonObject pickUpMembers()
{
    // The "cityId" here is the point's own, while the shared "city" member comes from the order.
    const MPoint point = CurrentOrder::point();
    const QJsonObject details{
        {"point", QJsonObject{{"id", point.id}, {"cityId", point.cityId}}},
        {"time", CurrentOrder::selfTimeString()},
    };
    return {{"deliveryDetails", details}};
}

} // namespace

std::optional<QJsonObject> composeOrderRecord(int deliveryId)
{
    // Checked first, because the choice between the helpers below treats whatever is not courier
    // as pick-up.
    if (deliveryId != Config::delivery_type_courier && deliveryId != Config::delivery_type_self)
        return std::nullopt;

    const CartManager &cart = CartManager::shared();
    QJsonArray recommended;
    for (const int id : cart.getRecommendedIds())
        recommended.append(id);
    const QString phone = StringFormatter::getPlusPhoneNumber(CurrentOrder::phone());

    // The type is the one passed in, not the one stored in CurrentOrder. The inserts below would
    // replace a member of the same name, so the helpers must not use those keys.
    QJsonObject record = deliveryId == Config::delivery_type_courier ? courierMembers() : pickUpMembers();
    record.insert("analytics", QJsonObject{{"fromRecommended", recommended}});
    record.insert("city", CurrentOrder::city().toJson());
    record.insert("client", QJsonObject{{"phone", phone}, {"name", CurrentOrder::name()}});
    record.insert("delivery", QJsonObject{{"id", deliveryId}});
    record.insert("persons", CurrentOrder::persons());
    // The flag separates the cart's lines: false asks for the products, true for the presents.
    record.insert("products", Json::fromRecords(cart.getProductsForOrder(false)));
    record.insert("presents", Json::fromRecords(cart.getProductsForOrder(true)));
    record.insert("promoCode", CurrentOrder::promoCode());
    return record;
}
