/*
 * Builds products and their properties from JSON records. Several values may stand under either of
 * two keys, prices and nutrition figures are rounded as they are read, and a product's own
 * modifiers are merged with a list handed in by the caller.
 */
#include "domain/catalogue/MProduct.h"

#include "core/Json.h"
#include "core/To.h"

namespace {

/// The first key counts whenever the record has it, even with an empty value.
QJsonValue either(const QJsonObject &record, QStringView key, QStringView otherKey)
{
    // Only an absent key gives way to the other. A null under "energyAmount" is kept, and "energy"
    // is not looked at.
    const QJsonValue value = record[key];
    return value.isUndefined() ? record[otherKey] : value;
}

// Rounds to two decimals on reading, so later sums start from whole cents.
double money(const QJsonValue &value)
{
    return To::fixed2(Json::number(value));
}

// One decimal is kept for weights and nutrition figures: 12.34 becomes 12.3.
double measure(const QJsonValue &value)
{
    return To::fixed1(Json::number(value));
}

} // namespace

MProduct MProduct::fromJson(const QJsonObject &record, const QJsonValue &modifierRecords)
{
    QList<MModifier> modifiers =
        MModifier::listFromJson(record[u"modifiers"]) + MModifier::listFromJson(modifierRecords);
    // Each list is sorted by itself, but joined they are not: own modifiers with `sort` 1 and 3
    // and an added one with 2 stand as 1, 3, 2 until this call. On equal `sort` the product's own
    // come first.
    MModifier::sortNodes(modifiers);
    const QList<int> variants = Json::ids(record[u"multiple"]);
    // `hasModifiers` is taken from the merged list, so it is true for a product that has only the
    // added modifiers. `hasMultiple` likewise follows from the ids read, not from a flag in the
    // record.
    return {
        .amountForOrder = Json::integer(record[u"amountForOrder"]),
        .amountOrdered = Json::integer(record[u"amountOrdered"]),
        .carbs = measure(either(record, u"carbohydrateAmount", u"carbs")),
        .description = Json::text(record[u"description"]),
        .energy = measure(either(record, u"energyAmount", u"energy")),
        .fats = measure(either(record, u"fatAmount", u"fats")),
        .fibers = measure(either(record, u"fiberAmount", u"fibers")),
        .hasModifiers = !modifiers.isEmpty(),
        .hasMultiple = !variants.isEmpty(),
        .id = Json::integer(record[u"id"]),
        .isComplicated = Json::integer(record[u"isComplicated"]) > 0,
        .isPresent = Json::integer(record[u"isPresent"]) > 0,
        .lPrice = money(record[u"lPrice"]),
        .modifiers = modifiers,
        .multiple = variants,
        .multipleId = Json::integer(record[u"multipleId"]),
        .name = Json::text(record[u"name"]),
        .oldPrice = money(record[u"oldPrice"]),
        .parentId = Json::integer(either(record, u"section_id", u"parentId")),
        .preview = Json::integer(record[u"preview"]),
        .price = money(record[u"price"]),
        .priceFrom = money(record[u"priceFrom"]),
        .properties = Json::list(record[u"properties"]),
        .recommendedId = Json::integer(either(record, u"recomItem", u"recommendedId")),
        .recommendedDescription = Json::text(either(record, u"recomDescription", u"recommendedDescription")),
        .standard = Json::integer(record[u"standard"]),
        .weight = measure(record[u"weight"]),
    };
}

// The picture id under "rc_preview" takes precedence over "preview" whenever that key is present.
MProperty MProperty::fromJson(const QJsonObject &record)
{
    return {
        .id = Json::integer(record[u"id"]),
        .name = Json::text(record[u"name"]),
        .preview = Json::integer(either(record, u"rc_preview", u"preview")),
    };
}
