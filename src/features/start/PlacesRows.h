/*
 * Values for the rows of the restaurant choice, filled by `PlacesDp` and drawn by the renderer
 * that `kType` names.
 */
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

struct PlacesHeaderRow {
    Q_GADGET
    QML_VALUE_TYPE(placesHeaderRow)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(double heightRatio MEMBER heightRatio)

public:
    static constexpr auto kType = "PlacesHeaderRenderer";

    QString picture;
    // Height divided by width: a picture 400 wide and 100 high gives 0.25.
    double heightRatio = 0;

    bool operator==(const PlacesHeaderRow &) const = default;
};

/// An owner to choose.
struct PlacesRow {
    Q_GADGET
    QML_VALUE_TYPE(placesRow)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(double heightRatio MEMBER heightRatio)

public:
    static constexpr auto kType = "PlacesRenderer";

    QString name;
    QString picture;
    double heightRatio = 0;
    // Not visible to QML; `PlacesHandler` takes it from the tapped row to find the owner.
    QString ownerId;

    bool operator==(const PlacesRow &) const = default;
};
