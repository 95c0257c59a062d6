#pragma once

#include <QJsonObject>
#include <QString>

/// A place that the geocoder found for a typed address.
struct GeocodeMatch {
    QString formattedAddress;
    double lat = 0;
    double lng = 0;
    /// As received: the check and the order carry it unchanged.
    QJsonObject record;

    static GeocodeMatch fromJson(const QJsonObject &record);

    bool operator==(const GeocodeMatch &) const = default;
};
