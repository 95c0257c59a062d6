#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

/// A node of a product's modifier tree: a group of choices, or one addition with its chosen amount.
struct MModifier {
    int defaultAmount = 0;
    /// The section that names a group, or the product that names anything else.
    int id = 0;
    /// For a group, the most that its children may have together. Otherwise 0 means no limit.
    int maxAmount = 0;
    int minAmount = 0;
    bool required = false;
    QString modifierType;
    int groupId = 0;
    double price = 0;
    int sort = 0;
    QList<MModifier> children;
    /// For a group, the sum over its children.
    int amount = 0;

    static MModifier fromJson(const QJsonObject &record);
    /// The nodes of a list or record, ordered by `sort`.
    static QList<MModifier> listFromJson(const QJsonValue &records);
    /// By `sort`, ascending; nodes of equal `sort` keep their order.
    static void sortNodes(QList<MModifier> &nodes);

    bool isGroup() const;
    bool isSingleChoice() const { return isGroup() && maxAmount == 1; }

    bool operator==(const MModifier &) const = default;
};
