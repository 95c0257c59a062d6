#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>

#include <optional>

/// A product line of a past order.
struct OrderDetailsProduct {
    int id = 0;
    QString name;
    double price = 0;
    int amount = 0;
    /// The address of the small picture, if there is one.
    QString preview;

    static OrderDetailsProduct fromJson(const QJsonObject &record);

    bool operator==(const OrderDetailsProduct &) const = default;
};

/// One past order in full.
struct OrderDetails {
    QString id;
    std::optional<QDateTime> created;
    int status = 0;
    int deliveryId = 0;
    QString deliveryName;
    double paySum = 0;
    QString externalNumber;
    std::optional<QDateTime> courierDeliveryTime;
    QList<OrderDetailsProduct> products;
    /// The ordering system in which the order was made; product ids mean nothing in another.
    QString syncSystem;
    int reviewsCount = 0;

    static OrderDetails fromJson(const QJsonObject &record);

    bool operator==(const OrderDetails &) const = default;
};
