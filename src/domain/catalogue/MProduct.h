#pragma once

#include "domain/catalogue/MModifier.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

/// A dish, a drink, a present, or what names a modifier. Names and descriptions are translation keys.
struct MProduct {
    int amountForOrder = 0;
    int amountOrdered = 0;
    double carbs = 0;
    QString description;
    double energy = 0;
    double fats = 0;
    double fibers = 0;
    bool hasModifiers = false;
    bool hasMultiple = false;
    int id = 0;
    /// The price is on request.
    bool isComplicated = false;
    bool isPresent = false;
    /// The price in loyalty points.
    double lPrice = 0;
    QList<MModifier> modifiers;
    /// The variants, each a product of its own.
    QList<int> multiple;
    int multipleId = 0;
    QString name;
    double oldPrice = 0;
    /// The section.
    int parentId = 0;
    /// The image id of the small picture.
    int preview = 0;
    double price = 0;
    double priceFrom = 0;
    QJsonArray properties;
    int recommendedId = 0;
    QString recommendedDescription;
    /// The image id of the large picture.
    int standard = 0;
    double weight = 0;

    /// The account data may keep modifier records apart from the product: they join the record's own "modifiers".
    static MProduct fromJson(const QJsonObject &record, const QJsonValue &modifierRecords = {});
};

/// A mark that products can carry, such as "spicy".
struct MProperty {
    int id = 0;
    QString name;
    int preview = 0;

    static MProperty fromJson(const QJsonObject &record);
};
