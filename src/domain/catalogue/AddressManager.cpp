/*
 * Keeps the owner's cities and streets as they arrive, with translation keys for names, and
 * answers lookups by id, by city or by translated name. Lists for choosing are translated copies,
 * while single lookups return the stored record with its key. Apart from that, it turns a geocoder
 * match into a flat address without touching the stored lists.
 */
#include "domain/catalogue/AddressManager.h"

#include "core/Config.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "core/To.h"

#include <algorithm>

namespace {

// Filters into a new list and translates only there. The stored names have to stay keys, since the
// lookups by name translate them again for each locale.
template <typename Record, typename Test>
QList<Record> choices(const QList<Record> &records, Test isOffered)
{
    QList<Record> offered;
    std::ranges::copy_if(records, std::back_inserter(offered), isOffered);
    // Comes before the sort, because the order has to follow the text that the guest reads, not
    // the key.
    for (Record &record : offered)
        record.name = translate(record.name);
    // Stable, so records whose names differ only in case, or not at all, keep the owner's order.
    std::ranges::stable_sort(
        offered, [](const Record &a, const Record &b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    return offered;
}

// The first match counts here, unlike in the lookup by id, which searches from the end.
template <typename Record, typename Test>
Record firstOrEmpty(const QList<Record> &records, Test isWanted)
{
    const auto found = std::ranges::find_if(records, isWanted);
    return found == records.end() ? Record() : *found;
}

/// Of a repeated id the later record counts.
template <typename Record>
Record byId(const QList<Record> &records, int id)
{
    const auto found = std::ranges::find(records.rbegin(), records.rend(), id, &Record::id);
    return found == records.rend() ? Record() : *found;
}

// Every locale held, not only those of the last merge: after the built-in texts those are none, and no name would
// ever be found again.
bool translatesTo(const QString &key, const QString &text)
{
    const LocalesManager &texts = LocalesManager::shared();
    // The text has to match exactly, including its case.
    return std::ranges::any_of(texts.heldLocales(),
                               [&](const QString &locale) { return texts.getValueForLocale(key, locale) == text; });
}

/// Which member of a flat address a geocoder component of a type fills; the first type listed that it has counts.
const std::pair<QString, QString> kMembers[] = {
    {Config::country, "country"},
    {Config::administrative_area_level_1, "region"},
    {Config::administrative_area_level_2, "city"},
    {Config::locality, "locality"},
    {Config::postal_code, "code"},
    {Config::route, "street"},
    {Config::street_number, "number"},
    {Config::light_rail_station, "name"},
    {Config::airport, "name"},
    {Config::park, "name"},
    {Config::point_of_interest, "name"},
    {Config::establishment, "name"},
    {Config::parking, "name"},
    {Config::bus_station, "name"},
    {Config::train_station, "name"},
    {Config::transit_station, "name"},
};

/// The member of a flat address that a geocoder component of these types fills, or "".
QString addressMember(const QJsonValue &types)
{
    const QJsonArray list = Json::list(types);
    // The order of the table decides, not the order of the component's types: one typed both
    // locality and administrative_area_level_2 fills "city", whose row comes first.
    for (const auto &[type, member] : kMembers) {
        if (list.contains(type))
            return member;
    }
    return {};
}

/// Whether the types include a kind of place, one that fills the name.
bool isPlace(const QJsonValue &types)
{
    const QJsonArray list = Json::list(types);
    return std::ranges::any_of(
        kMembers, [&list](const auto &entry) { return entry.second == u"name" && list.contains(entry.first); });
}

} // namespace

AddressManager &AddressManager::shared()
{
    static AddressManager instance;
    return instance;
}

void AddressManager::setCities(const QJsonValue &list)
{
    m_cities.clear();
    for (const QJsonValue &entry : Json::list(list))
        m_cities.append(MCity::fromJson(entry));
}

void AddressManager::setStreets(const QJsonValue &list)
{
    m_streets.clear();
    for (const QJsonValue &entry : Json::list(list))
        m_streets.append(MStreet::fromJson(entry));
}

QList<MCity> AddressManager::getCities() const
{
    return choices(m_cities, [](const MCity &) { return true; });
}

QList<MCity> AddressManager::getCitiesByIds(const QList<int> &ids) const
{
    // A city read without an id has id 0 and is kept out even when the ids contain 0.
    return choices(m_cities, [&ids](const MCity &city) { return city.id != 0 && ids.contains(city.id); });
}

QList<MStreet> AddressManager::getStreetsInCity(int cityId) const
{
    // A street that came as plain text has city id 0, so it is not listed under a city with a real
    // id.
    return choices(m_streets, [cityId](const MStreet &street) { return street.cityId == cityId; });
}

MCity AddressManager::getCityById(int id) const
{
    return byId(m_cities, id);
}

MCity AddressManager::getCityByName(const QString &name) const
{
    return firstOrEmpty(m_cities, [&name](const MCity &city) { return translatesTo(city.name, name); });
}

MStreet AddressManager::getStreetById(int id) const
{
    return byId(m_streets, id);
}

MStreet AddressManager::getStreetByName(const QString &name, int cityId) const
{
    // The city is compared first, which spares translating the names of other cities' streets and
    // tells apart streets of the same name.
    return firstOrEmpty(
        m_streets, [&](const MStreet &street) { return street.cityId == cityId && translatesTo(street.name, name); });
}

bool AddressManager::isEnabledStreetsInCity(int cityId) const
{
    return std::ranges::find(m_streets, cityId, &MStreet::cityId) != m_streets.end();
}

std::optional<QJsonObject> AddressManager::getAddressFromGeocode(const QJsonValue &match)
{
    if (!match.isObject())
        return std::nullopt;
    // Without components the record is passed on unchanged, as an address that is flat already.
    if (!Json::isTrue(match[u"address_components"]))
        return match.toObject();

    const QJsonArray components = Json::list(match[u"address_components"]);
    QJsonObject address;
    for (const QJsonValue component : components) {
        // When two components fill the same member, the later one overwrites the earlier: a park
        // followed by an airport leaves the airport's name.
        if (const QString member = addressMember(component[u"types"]); !member.isEmpty())
            address.insert(member, Json::text(component[u"long_name"]));
    }
    const QString locality = Json::text(address.take(u"locality"));
    address.insert(u"city", Json::text(address.value(u"city"), locality));
    // A name from the components comes first. The match's own name is used only when the match
    // itself is a kind of place, so a plain street or city gets none.
    if (!components.isEmpty() && !Json::isTrue(address.value(u"name")) && isPlace(match[u"types"]))
        address.insert(u"name", match[u"name"]);

    // Inserting an undefined value leaves the member out.
    address.insert(u"address", match[u"formatted_address"]);
    address.insert(u"placeId", match[u"place_id"]);
    address.insert(u"id", match[u"place_id"]);
    // Without a location record both coordinates stay out of the address, rather than being filled
    // in as numbers.
    if (const QJsonValue location = match[u"geometry"][u"location"]; location.isObject()) {
        address.insert(u"lat", To::fixed6(Json::number(location[u"lat"])));
        address.insert(u"lng", To::fixed6(Json::number(location[u"lng"])));
    }
    return address;
}
