#pragma once

#include <QJsonObject>
#include <QList>

/// One order of the guest's history.
struct OrderModel {
    int accountId = 0;
    /// A UTC timestamp, like `updated`.
    QString created;
    QJsonObject data;
    int type = 1;
    int deliveryId = 0;
    QString deliveryName;
    QString id;
    QString uid;
    QString externalNumber;
    int state = 1;
    int status = 1;
    int readState = 1;
    QString updated;
    QString price;

    static OrderModel fromJson(const QJsonObject &record);

    double priceValue() const;
};

/// The signed-in guest's order history, in the server's order.
class OrdersManager {
public:
    static OrdersManager &shared();

    const QList<OrderModel> &items() const { return m_items; }
    /// Replaces the history.
    void add(const QJsonValue &records);
    void clear() { m_items.clear(); }

private:
    QList<OrderModel> m_items;
};
