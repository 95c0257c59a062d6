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
}

// The presents are gathered here, for one step: holding them for every step would take quadratic memory.
std::optional<MStep> StepsManager::reachedAt(double price) const
{
    const auto next = std::ranges::upper_bound(m_items, price, {}, &MStep::step);
    if (next == m_items.begin())
        return std::nullopt;

    MStep reached = *std::prev(next);
    reached.presents.clear();
    for (auto step = m_items.begin(); step != next; ++step)
        reached.presents += step->presents;
    return reached;
}

std::optional<MStep> StepsManager::nextAbove(double price) const
{
    const auto next = std::ranges::upper_bound(m_items, price, {}, &MStep::step);
    return next == m_items.end() ? std::nullopt : std::optional(*next);
}
