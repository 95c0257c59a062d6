/*
 * Carries one delivery type to its tile: QML reads the name and the icon, while `delivery` stays
 * on the C++ side for the report of the choice.
 */
#pragma once

#include "domain/catalogue/MDelivery.h"

#include <QObject>
#include <QtQml/qqml.h>

/// A delivery type to choose.
struct DeliveryRow {
    Q_GADGET
    QML_VALUE_TYPE(deliveryRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    static constexpr auto kType = "DeliveryRenderer";

    QString name;
    QString icon;
    MDelivery delivery;

    bool operator==(const DeliveryRow &) const = default;
};
