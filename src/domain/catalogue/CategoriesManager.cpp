/*
 * Reads menu sections and keeps the ids of the top-level ones. Sections are stored as raw records
 * and parsed at each lookup, so a returned category is a separate copy.
 */
#include "domain/catalogue/CategoriesManager.h"

#include "core/Json.h"

MCategory MCategory::fromJson(const QJsonObject &record)
{
    // The second key is read only when the first holds nothing that counts as true.
    const auto ids = [&record](QStringView key, QStringView otherKey) {
        return Json::ids(record[Json::isTrue(record[key]) ? key : otherKey]);
    };
    return {
        .id = Json::integer(record[u"id"]),
        .name = Json::text(record[u"name"]),
        .products = ids(u"elementsAsArray", u"products"),
        .categories = ids(u"sectionsAsArray", u"categories"),
        .mediaId = Json::integer(record[u"mediaId"]),
    };
}

CategoriesManager &CategoriesManager::shared()
{
    static CategoriesManager instance;
    return instance;
}

void CategoriesManager::setRoot(const QJsonValue &root)
{
    m_root = Json::ids(root[u"sectionsAsArray"]);
}

void CategoriesManager::clear()
{
    // Both go together, or the root would go on naming sections that are no longer held.
    m_sections.clear();
    m_root.clear();
}
