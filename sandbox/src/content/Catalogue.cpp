/*
 * Finds records in one owner's account data by walking the JSON tree on each call; nothing is
 * indexed or cached. The lookups that return a reference point into m_data, so a result must not
 * be used after its catalogue is replaced. Callers test for null to learn that a record is
 * missing.
 */
#include "content/Catalogue.h"

#include <algorithm>

const Json &Catalogue::product(int id) const
{
    return entryWithId(at(m_data, {"menu", "elements"}), id);
}

// Modifier trees are keyed by the product id as text, unlike the records found by their id member.
const Json &Catalogue::modifiersOf(int productId) const
{
    return at(m_data, {"modifier", std::to_string(productId)});
}

const Json &Catalogue::city(int id) const
{
    return entryWithId(at(m_data, {"cities"}), id);
}

const Json &Catalogue::street(int id) const
{
    return entryWithId(at(m_data, {"streets"}), id);
}

const Json &Catalogue::point(int id) const
{
    return entryWithId(at(m_data, {"points"}), id);
}

bool Catalogue::hasStreetsIn(int cityId) const
{
    const Json &streets = at(m_data, {"streets"});
    return std::any_of(streets.begin(), streets.end(),
                       [cityId](const Json &street) { return intOf(at(street, {"cityId"})) == cityId; });
}

bool Catalogue::sellsPresent(int productId) const
{
    const Json &ids = at(m_data, {"menu", "presents", "elementsAsArray"});
    return std::any_of(ids.begin(), ids.end(), [productId](const Json &id) { return intOf(id) == productId; });
}

bool Catalogue::givesPresent(int productId, Cents basket) const
{
    for (const Json &step : at(m_data, {"loyalty_steps"})) {
        // With steps at 20 and 40 and a basket of 30, only the presents of the first step count.
        if (centsOf(at(step, {"step"})) > basket)
            continue;
        for (const Json &present : at(step, {"presents"})) {
            // A step may list a present as an object with a productId or as a bare id.
            if (intOf(present.is_object() ? at(present, {"productId"}) : present) == productId)
                return true;
        }
    }
    return false;
}

std::string Catalogue::pictureUrl(int imageId) const
{
    return textOf(at(m_data, {"images", std::to_string(imageId)}));
}

std::string Catalogue::nameOf(const Json &record, const std::string &locale) const
{
    const std::string key = textOf(at(record, {"name"}));
    const std::string translation = textOf(at(m_data, {"translates", locale, key}));
    // Without a translation the key itself serves as the name.
    return translation.empty() ? key : translation;
}
