#include "domain/catalogue/StepsManager.h"

#include "core/Json.h"
#include "domain/cart/GiftStepRules.h"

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
    // From the first steps on, the rules follow every change of the cart, whether or not anyone listens to them.
    GiftStepRules::shared();
    m_items.clear();
    for (const QJsonValue entry : Json::list(steps))
        m_items.append(MStep::fromJson(entry.toObject()));
    std::ranges::stable_sort(m_items, {}, &MStep::step);

    QList<int> lower;
    for (MStep &step : m_items) {
        lower += step.presents;
        step.presents = lower;
    }
}

std::optional<MStep> StepsManager::reachedAt(double price) const
{
    const auto next = std::ranges::upper_bound(m_items, price, {}, &MStep::step);
    return next == m_items.begin() ? std::nullopt : std::optional(*std::prev(next));
}

std::optional<MStep> StepsManager::nextAbove(double price) const
{
    const auto next = std::ranges::upper_bound(m_items, price, {}, &MStep::step);
    return next == m_items.end() ? std::nullopt : std::optional(*next);
}
