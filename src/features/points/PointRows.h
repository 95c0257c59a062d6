#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

/// A pick-up point, in the list and in the panel under the map.
struct DeliveryPointRow {
    Q_GADGET
    QML_VALUE_TYPE(deliveryPointRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString mark MEMBER mark)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    static constexpr auto kType = "DeliveryPointRenderer";

    QString name;
    QString address;
    /// Says that the order has this point already; else "".
    QString mark;
    bool isSelected = false;
    int index = 0;

    bool operator==(const DeliveryPointRow &) const = default;
};

/// One of the geocoder's matches.
struct GeocodeMatchRow {
    Q_GADGET
    QML_VALUE_TYPE(geocodeMatchRow)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    static constexpr auto kType = "GeocodeManyResultsPopupRenderer";

    QString address;
    bool isSelected = false;
    int index = 0;

    bool operator==(const GeocodeMatchRow &) const = default;
};
