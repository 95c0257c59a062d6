/*
 * Records that carry an order's card and its product lines to QML. Apart from the colour and the
 * amount they hold finished texts, so the views have nothing to translate or format.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

/// What the order is, above its products.
struct OrderCardRow {
    Q_GADGET
    QML_VALUE_TYPE(orderCardRow)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QColor statusColor MEMBER statusColor)
    Q_PROPERTY(QString sum MEMBER sum)
    Q_PROPERTY(QString delivery MEMBER delivery)

public:
    static constexpr auto kType = "OrderDetailsCardRenderer";

    QString number;
    QString date;
    QString status;
    // Invalid in a default card, which is what the screen gives while it has no order.
    QColor statusColor;
    QString sum;
    QString delivery;

    bool operator==(const OrderCardRow &) const = default;
};

struct OrderDetailsProductRow {
    Q_GADGET
    QML_VALUE_TYPE(orderDetailsProductRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(int amount MEMBER amount)

public:
    static constexpr auto kType = "OrderDetailsProductRenderer";

    QString name;
    // Formatted for display, so it is no longer a number to reckon with.
    QString priceText;
    QString picture;
    int amount = 0;

    bool operator==(const OrderDetailsProductRow &) const = default;
};
