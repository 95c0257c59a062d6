/*
 * Reads a product's modifier tree from JSON. `fromJson` and `listFromJson` call each other down to
 * nodes without children, so each level is sorted as it is read.
 */
#include "domain/catalogue/MModifier.h"

#include "core/Config.h"
#include "core/Json.h"

#include <algorithm>

MModifier MModifier::fromJson(const QJsonObject &record)
{
    return {
        .defaultAmount = Json::integer(record[u"defaultAmount"]),
        .id = Json::integer(record[u"id"]),
        .maxAmount = Json::integer(record[u"maxAmount"]),
        .minAmount = Json::integer(record[u"minAmount"]),
        .required = Json::integer(record[u"required"]) > 0,
        .modifierType = Json::text(record[u"modifierType"]),
        .groupId = Json::integer(record[u"groupId"]),
        .price = Json::number(record[u"price"]),
        .sort = Json::integer(record[u"sort"]),
        .children = listFromJson(record[u"children"]),
        .amount = Json::integer(record[u"amount"]),
    };
}

QList<MModifier> MModifier::listFromJson(const QJsonValue &records)
{
    QList<MModifier> nodes = Json::records<MModifier>(records);
    sortNodes(nodes);
    return nodes;
}

void MModifier::sortNodes(QList<MModifier> &nodes)
{
    // Sorts this one level and leaves the children alone. Nodes A, B and C with `sort` 2, 1 and 2
    // come out as B, A, C.
    std::ranges::stable_sort(nodes, {}, &MModifier::sort);
}

bool MModifier::isGroup() const
{
    return modifierType == Config::modifier_type_group;
}
