#pragma once

#include "domain/catalogue/MModifier.h"

#include <QHash>

#include <optional>

/// The rules of choosing modifiers. They act on a working copy of a product and look one level deep.
class ModifiersManager {
public:
    static ModifiersManager &shared();

    /// Changes the amount of a node; false when a limit refuses it. `group` is the node whose `children` hold
    /// `modifier`, or null at the top level, where a change of 0 toggles.
    static bool addModifierToProduct(MModifier &modifier, MModifier *group, int change);
    /// The required top-level nodes that are still below their minimum.
    static QList<MModifier> validateModifiers(const QList<MModifier> &modifiers);
    /// What the guest chose, without the groups, in tree order. A modifier chosen in two groups is listed twice.
    static QList<MModifier> getAddedModifiers(const QList<MModifier> &modifiers);
    static int getCurrentAmount(const QList<MModifier> &modifiers);
    static bool areMaxAmountOf1(const QList<MModifier> &modifiers);

    /// Keeps modifier lists by product id, one modifier per element of each non-empty list. The catalogue does not use
    /// this: its products carry their own.
    void add(const QJsonObject &map);
    std::optional<QList<MModifier>> getModifiers(int productId) const;
    void clear() { m_lists.clear(); }

private:
    QHash<int, QList<MModifier>> m_lists;
};
