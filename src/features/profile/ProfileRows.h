/*
 * Values that each carry one row of a profile list to QML, with `kType` naming the renderer that
 * draws it. Members without a `Q_PROPERTY` cannot be read in QML and serve the C++ side.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

/// An order of the history.
struct ProfileOrderRow {
    Q_GADGET
    QML_VALUE_TYPE(profileOrderRow)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString deliveryName MEMBER deliveryName)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QColor statusColor MEMBER statusColor)
    Q_PROPERTY(QString priceText MEMBER priceText)

public:
    static constexpr auto kType = "ProfileOrderRenderer";

    QString number;
    QString date;
    QString deliveryName;
    QString status;
    QColor statusColor;
    QString priceText;
    // Kept out of the properties; `ProfileOrdersScreen` reads it from the tapped row to request
    // the order.
    QString id;

    // Compares `id` too, so two orders that look the same are still different rows.
    bool operator==(const ProfileOrderRow &) const = default;
};

/// A saved address.
struct ProfileAddressRow {
    Q_GADGET
    QML_VALUE_TYPE(profileAddressRow)
    Q_PROPERTY(QString text MEMBER text)

public:
    static constexpr auto kType = "ProfileAddressRenderer";

    QString text;
    int id = 0;

    bool operator==(const ProfileAddressRow &) const = default;
};
