/*
 * Reads loosely shaped JSON, where a missing key becomes null and null becomes 0 or an empty text.
 * Whole numbers and money both go through numberOf and so share its limits.
 */
#include "support/Json.h"

#include <algorithm>
#include <cmath>

namespace {

const Json kNull;
constexpr double kLargestNumber = 2e9;

} // namespace

const Json &at(const Json &value, std::initializer_list<std::string> path)
{
    const Json *current = &value;
    for (const std::string &key : path) {
        // find() gives end() on anything but an object, so a path through a list or a text ends in
        // null too.
        const auto member = current->find(key);
        if (member == current->end())
            return kNull;
        current = &*member;
    }
    return *current;
}

double numberOf(const Json &value)
{
    double number = 0;
    if (value.is_boolean())
        number = value.get<bool>();
    else if (value.is_number())
        number = value.get<double>();
    else if (value.is_string())
        number = std::strtod(value.get_ref<const std::string &>().c_str(), nullptr);
    // The bounds fit an int, which keeps the cast in intOf defined: 3e9 becomes 2000000000.
    return std::isnan(number) ? 0 : std::clamp(number, -kLargestNumber, kLargestNumber);
}

int intOf(const Json &value)
{
    return static_cast<int>(numberOf(value));
}

std::string textOf(const Json &value)
{
    if (value.is_string())
        return value.get<std::string>();
    return value.is_number() ? value.dump() : "";
}

const Json &entryWithId(const Json &entries, int id)
{
    for (const Json &entry : entries) {
        // An entry without an id reads as 0 and so matches a search for 0.
        if (intOf(at(entry, {"id"})) == id)
            return entry;
    }
    return kNull;
}

Cents centsOf(const Json &euros)
{
    // Rounded, because 0.29 * 100 comes out slightly below 29 and a cast would make it 28.
    return std::llround(numberOf(euros) * 100);
}

double eurosOf(Cents cents)
{
    return static_cast<double>(cents) / 100;
}

std::string serialised(const Json &value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
