/*
 * Answers address searches with made-up matches. The text is cut into city, street and house, the
 * street's hash places it near a point of the city, and the rules decide how many buildings the
 * house number has. The search by coordinates checks its input and finds nothing.
 */
#include "api/Methods.h"

namespace {

constexpr double kSpreadDegrees = 0.012;
constexpr double kDegreesPerHouse = 0.00002;
constexpr double kDegreesPerBuilding = 0.0016;

struct Position {
    double lat = 0;
    double lng = 0;
};

/// The same made-up spot for the same street, near the city's first point.
Position positionOf(const Call &call, int cityId, const std::string &street)
{
    // The fallback for a city that has no point in the catalogue.
    const Json *centre = &at(call.rules(), {"geocoder", "centre"});
    for (const Json &point : at(call.catalogue().data(), {"points"})) {
        if (intOf(at(point, {"cityId"})) == cityId) {
            centre = &point;
            break;
        }
    }
    const std::size_t seed = std::hash<std::string>()(street);
    const auto offset = [](std::size_t bits) {
        // Maps the last three decimal digits to -0.006 up to just under 0.006 degrees: bits ending
        // in 234 give (0.234 - 0.5) * 0.012 = -0.003192.
        return (static_cast<double>(bits % 1000) / 1000 - 0.5) * kSpreadDegrees;
    };
    return {numberOf(at(*centre, {"latitude"})) + offset(seed),
            numberOf(at(*centre, {"longitude"})) + offset(seed >> 16)};
}

Json component(const std::string &type, const std::string &name)
{
    return {{"long_name", name}, {"short_name", name}, {"types", Json::array({type})}};
}

Json matchRecord(const std::string &city, const std::string &street, const std::string &house, Position position)
{
    return {{"formatted_address", street + " " + house + ", " + city},
            {"location", {{"lat", position.lat}, {"lng", position.lng}}},
            {"types", Json::array({"street_address"})},
            {"address_components",
             {component("street_number", house), component("route", street), component("locality", city)}}};
}

/// The buildings that answer to a typed house number.
Json buildingsOf(const Json &rules, const std::string &house)
{
    // A house listed in the rules gets its buildings from there, without regard to highestHouse.
    // Any other number has one building from 1 to highestHouse and none beyond.
    const Json &several = at(rules, {"geocoder", "housesWithSeveralBuildings", house});
    if (!several.is_null())
        return several;
    const bool exists = intOf(house) > 0 && intOf(house) <= intOf(at(rules, {"geocoder", "highestHouse"}));
    return exists ? Json::array({house}) : Json::array();
}

} // namespace

Reply Geocoder::geocode(const Call &call)
{
    call.data["operation"].text();
    call.data["city"]["name"].text();
    const std::string address = call.data["address"].text();
    const auto afterCity = address.find(", ");
    const auto afterStreet = address.rfind(", ");
    // Both searches give the same result when there is one separator or none. With more than two,
    // the extra parts stay in the street: "A, B, C, 5" has the street "B, C".
    call.data["address"].expect(afterCity != afterStreet, "read \"city, street, house\"");
    const std::string city = address.substr(0, afterCity);
    const std::string street = address.substr(afterCity + 2, afterStreet - afterCity - 2);
    const std::string house = address.substr(afterStreet + 2);

    Position position = positionOf(call, call.data["city"]["id"].id(), street);
    position.lng += intOf(house) * kDegreesPerHouse;
    Json items = Json::array();
    for (const Json &building : buildingsOf(call.rules(), house)) {
        items.push_back(matchRecord(city, street, textOf(building), position));
        position.lng += kDegreesPerBuilding;
        // Sets the buildings apart in a zigzag. The size already counts the match just added, so
        // the latitude goes up 0.0008 after the first and down 0.0004 after the second, putting
        // the first four at 0, 0.0008, 0.0004 and 0.0012.
        position.lat += kDegreesPerBuilding / (items.size() % 2 ? 2 : -4);
    }
    return {"ps300", {{"items", items}, {"map", ""}}};
}

Reply Geocoder::addressAt(const Call &call)
{
    call.data["latlng"]["lat"].number();
    call.data["latlng"]["lng"].number();
    return {"ps300", {{"items", Json::array()}, {"map", ""}}};
}
