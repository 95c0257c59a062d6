/*
 * Turns JSON records into plain value structs, reading each field through the `Json` helper for
 * its type. `Place` runs most of these readers afresh on each call that asks for a list, while
 * `MInfo` also serves the info blocks of a point.
 */
#include "domain/place/Content.h"

#include "core/Json.h"

MMainContent MMainContent::fromJson(const QJsonObject &record)
{
    return {
        .id = Json::text(record[u"id"]),
        .title = Json::text(record[u"title"]),
        .standard = Json::integer(record[u"standard"]),
        .string_param = Json::text(record[u"string_param"]),
    };
}

MInfo MInfo::fromJson(const QJsonObject &record)
{
    return {.title = Json::text(record[u"title"]), .text = Json::text(record[u"text"])};
}

MLoyaltyTile MLoyaltyTile::fromJson(const QJsonObject &record)
{
    return {
        .id = Json::text(record[u"id"]),
        .source = Json::text(record[u"source"]),
        .price = Json::number(record[u"price"]),
    };
}

MDrawerEntry MDrawerEntry::fromJson(const QJsonObject &record)
{
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new field takes the same position in both.
    return {
        .type = Json::text(record[u"type"]),
        .title = Json::text(record[u"title"]),
        .rc_preview = Json::integer(record[u"rc_preview"]),
        .source = Json::text(record[u"source"]),
    };
}

MFranchise MFranchise::fromJson(const QJsonObject &record)
{
    return {.name = Json::text(record[u"name"]), .source = Json::text(record[u"source"])};
}
