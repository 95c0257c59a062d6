/*
 * Keeps the guest's state in static members shared by the whole app. Saved addresses are held
 * twice: as received, and as the list of those that the catalogue could resolve when they were
 * set, so the catalogue has to be filled first. The current notification and the order to repeat
 * live in the general settings hash under their own keys.
 */
#include "domain/account/User.h"

#include "core/Config.h"
#include "core/Json.h"
#include "core/StringFormatter.h"
#include "domain/catalogue/AddressManager.h"

namespace {

// Resolves one saved address against the catalogue, or gives nothing if its city is not found
// there.
std::optional<MAddress> usableAddress(const QJsonValue &item)
{
    const AddressManager &catalogue = AddressManager::shared();
    const QJsonValue value = item["addressValue"];
    const MCity city = catalogue.getCityById(Json::integer(value["cityId"]));
    const int streetId = Json::integer(value["streetId"]);
    const MStreet street = streetId ? catalogue.getStreetById(streetId) : MStreet{.name = Json::text(value["street"])};
    // A street without an id passes only where the city has no streets enabled: with a streetId of
    // 0, a typed street is kept there and dropped in a city that has them.
    if (city.id == 0 || (street.id == 0 && catalogue.isEnabledStreetsInCity(city.id)))
        return std::nullopt;

    return MAddress{
        .id = Json::integer(item["id"]),
        .city = city,
        .street = street,
        .house = Json::text(value["house"]),
        .intercom = Json::text(value["intercom"]),
        .entrance = Json::text(value["entrance"]),
        .floor = Json::text(value["floor"]),
        .flat = Json::text(value["flat"]),
        .structure = Json::text(value["structure"]),
    };
}

} // namespace

void User::setClient(const ClientModel &client)
{
    m_client = client;
    // Reduced to digits here too, since a profile need not come from ClientModel::fromJson.
    m_client.phone = StringFormatter::getNumberString(client.phone);
}

void User::setAddressHistory(const QJsonValue &items)
{
    // getHistoryAddressCity reads these raw items, so it can also answer for an address that the
    // catalogue did not resolve.
    m_addressItems = Json::list(items);
    m_addressHistory.clear();
    for (const QJsonValue item : std::as_const(m_addressItems)) {
        if (const std::optional<MAddress> address = usableAddress(item))
            m_addressHistory.append(*address);
    }
}

MCity User::getHistoryAddressCity(int id)
{
    QJsonValue address;
    for (const QJsonValue item : std::as_const(m_addressItems)) {
        // The address entry is JSON written as text, apart from addressValue, hence the second
        // parse. With a repeated id the last item wins.
        if (Json::integer(item["id"]) == id)
            address = Json::parse(Json::text(item["address"]).toUtf8());
    }
    return {.id = Json::integer(address["cityId"]), .name = Json::text(address["city"])};
}

void User::removeAddressById(int id)
{
    // Only the first match goes, and the raw items stay as they are; an id that is not listed
    // changes nothing.
    const auto address = std::ranges::find(std::as_const(m_addressHistory), id, &MAddress::id);
    if (address != m_addressHistory.cend())
        m_addressHistory.erase(address);
}

void User::setStartNotifications(const QList<StartNotification> &notifications)
{
    m_startNotifications = notifications;
    m_startNotifications.removeIf([](const StartNotification &notification) { return notification.imgUrl.isEmpty(); });
}

void User::setGeoPositionByAddress(const QString &address, const std::optional<GeocodeMatch> &match)
{
    m_geoPositions.insert(address, match ? QJsonValue(match->record) : QJsonValue("custom"));
}

QVariant User::currentNotification()
{
    return getSettingByKey(Config::CURRENT_NOTIFICATION_DISPLAY_OBJECT);
}

void User::setCurrentNotification(const QVariant &notification)
{
    setSettingByKey(Config::CURRENT_NOTIFICATION_DISPLAY_OBJECT, notification);
}

std::optional<OrderDetails> User::orderForRepeat()
{
    const QVariant order = getSettingByKey(Config::ORDER_FOR_REPEAT);
    // A key that was never set and one set to an empty QVariant both read as invalid, so either
    // means no order.
    return order.isValid() ? std::optional(order.value<OrderDetails>()) : std::nullopt;
}

void User::setOrderForRepeat(const std::optional<OrderDetails> &order)
{
    setSettingByKey(Config::ORDER_FOR_REPEAT, order ? QVariant::fromValue(*order) : QVariant());
}
