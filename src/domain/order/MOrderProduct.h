#pragma once

#include <QJsonObject>
#include <QList>

/// One line of an order, as the cart sends it and as the server's check gives it back.
struct MOrderProduct {
    int id = 0;
    /// Ready to show.
    QString name;
    /// The discounted unit price; for a present, its points.
    double dPrice = 0;
    double price = 0;
    double amount = 0;
    QList<MOrderProduct> modifiers;
    /// Empty for a product.
    QString presentType;
    int stepId = 0;

    static inline const QString kLoyaltyPresent = "loyalty";
    static inline const QString kStepPresent = "steps";

    static MOrderProduct fromJson(const QJsonObject &record);
    QJsonObject toJson() const;
};
