#pragma once

#include <QJsonObject>
#include <QList>

#include <optional>

/// One reason why the server refuses a check or an order.
struct OrderError {
    QString id;
    QString description;
    /// The ids of the products concerned.
    QList<int> items;

    static OrderError fromJson(const QJsonObject &record);
};

/// What the server says of an order that it has taken.
struct CreatedOrder {
    QString id;
    QString hash;
    QString message;
    double priceResult = 0;

    static CreatedOrder fromJson(const QJsonObject &data);
};

/// Where the card payment of an order stands.
struct PaymentInfo {
    bool canPay = false;
    /// 0 for paid, 1 and 2 for refused. None unless the server gave a number, so that nothing else reads as paid.
    std::optional<int> status;

    static PaymentInfo fromJson(const QJsonObject &data);

    bool isPaid() const { return status == 0; }
    bool isRefused() const { return status == 1 || status == 2; }
};

/// The bank's page for an order, and the addresses that tell how the payment ended.
struct PaymentForm {
    QString formUrl;
    QString successUrl;
    QString failUrl;

    static PaymentForm fromJson(const QJsonObject &data);
};
