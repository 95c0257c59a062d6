#include "domain/catalogue/ModifiersManager.h"

#include "core/Json.h"

#include <algorithm>
#include <limits>

namespace {

/// Limits and minimums come from the server, so sums are taken in 64 bits and cut back here; below 0 an amount would
/// be charged back as a negative price.
int toAmount(qint64 amount)
{
    return static_cast<int>(std::clamp<qint64>(amount, 0, std::numeric_limits<int>::max()));
}

bool changeInGroup(MModifier &modifier, MModifier &group, qint64 change)
{
    if (group.maxAmount == 1) {
        for (MModifier &child : group.children)
            child.amount = 0;
        modifier.amount = 1;
    } else if (change > 0 && ModifiersManager::getCurrentAmount(group.children) + change > group.maxAmount) {
        return false;
    } else {
        modifier.amount = toAmount(modifier.amount + change);
    }
    group.amount = ModifiersManager::getCurrentAmount(group.children);
    return true;
}

bool changeAlone(MModifier &modifier, qint64 change)
{
    const int toggled = modifier.amount > 0 ? 0 : toAmount(modifier.minAmount == 0 ? 1 : modifier.minAmount);
    const int wanted = change == 0 ? toggled : toAmount(modifier.amount + change);
    modifier.amount = modifier.maxAmount > 0 ? std::min(wanted, modifier.maxAmount) : wanted;
    return modifier.amount == wanted;
}

} // namespace

ModifiersManager &ModifiersManager::shared()
{
    static ModifiersManager instance;
    return instance;
}

bool ModifiersManager::addModifierToProduct(MModifier &modifier, MModifier *group, int change)
{
    return group ? changeInGroup(modifier, *group, change) : changeAlone(modifier, change);
}

QList<MModifier> ModifiersManager::validateModifiers(const QList<MModifier> &modifiers)
{
    QList<MModifier> unfilled;
    for (const MModifier &node : modifiers) {
        if (node.required && node.minAmount > 0 && node.amount < node.minAmount)
            unfilled.append(node);
    }
    return unfilled;
}

// A modifier chosen in two groups counts twice: the guest chose it twice, and the server fills each group from them.
QList<MModifier> ModifiersManager::getAddedModifiers(const QList<MModifier> &modifiers)
{
    QList<MModifier> added;
    for (const MModifier &node : modifiers) {
        if (node.isGroup())
            added.append(node.children);
        else
            added.append(node);
    }
    added.removeIf([](const MModifier &modifier) { return modifier.amount <= 0; });
    return added;
}

int ModifiersManager::getCurrentAmount(const QList<MModifier> &modifiers)
{
    qint64 sum = 0;
    for (const MModifier &node : modifiers)
        sum += node.amount;
    return toAmount(sum);
}

bool ModifiersManager::areMaxAmountOf1(const QList<MModifier> &modifiers)
{
    return std::ranges::none_of(modifiers, [](const MModifier &node) { return node.maxAmount > 1; });
}

void ModifiersManager::add(const QJsonObject &map)
{
    for (auto entry = map.begin(); entry != map.end(); ++entry) {
        if (const QJsonValue value = entry.value(); value.isArray() && !value.toArray().isEmpty())
            m_lists.insert(Json::integer(entry.key()), Json::eachRecord<MModifier>(value));
    }
}

std::optional<QList<MModifier>> ModifiersManager::getModifiers(int productId) const
{
    return m_lists.contains(productId) ? std::optional(m_lists[productId]) : std::nullopt;
}
