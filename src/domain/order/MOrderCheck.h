#pragma once

#include "domain/catalogue/MDelivery.h"
#include "domain/catalogue/PaysystemsManager.h"
#include "domain/order/MOrderProduct.h"

/// The totals of a check.
struct MOrderPrices {
    /// The lines before the discount.
    double basket = 0;
    double delivery = 0;
    /// The restaurant names the delivery price later.
    bool deliveryIsSetByManager = false;
    double discount = 0;

    static MOrderPrices fromJson(const QJsonObject &record);

    /// What the guest pays, in whole cents.
    double total() const;
};

struct MWarning {
    QString id;
    QString description;

    static MWarning fromJson(const QJsonObject &record);
};

/// The cart as the server has priced it.
struct MOrderCheck {
    MDelivery delivery;
    /// Only those that the app can handle.
    QList<MPaysystem> paysystems;
    QList<MOrderProduct> presents;
    MOrderPrices prices;
    QList<MOrderProduct> products;
    QList<MWarning> warnings;

    static MOrderCheck fromJson(const QJsonObject &data);
};
