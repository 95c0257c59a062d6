#include "domain/catalogue/StepsManager.h"

#include "core/Json.h"

#include <algorithm>

MStep MStep::fromJson(const QJsonObject &record)
{
    MStep result{
        .id = Json::integer(record[u"id"]),
        .prompt = Json::number(record[u"prompt"]),
        .step = Json::number(record[u"step"]),
    };
    for (const QJsonValue present : Json::list(record[u"presents"]))
        result.presents.append(Json::integer(present.isObject() ? present[u"productId"] : present));
    return result;
}

StepsManager &StepsManager::shared()
{
    static StepsManager instance;
    return instance;
}

void StepsManager::add(const QJsonValue &steps)
{
    m_items = Json::records<MStep>(steps);
    std::ranges::stable_sort(m_items, {}, &MStep::step);
    for (qsizetype i = 1; i < m_items.size(); ++i)
        m_items[i].presents = m_items[i - 1].presents + m_items[i].presents;
}
