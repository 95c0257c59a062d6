#pragma once

#include "domain/place/Content.h"
#include "domain/place/OpeningHours.h"

#include <QJsonObject>
#include <QList>
#include <QString>

/// A photo of a point, as the image ids of its two sizes.
struct MPhoto {
    int id = 0;
    int preview = 0;
    int standard = 0;

    static MPhoto fromJson(const QJsonObject &record);
};

/// One of the owner's locations. The name and the address are translation keys.
struct MPoint {
    int id = 0;
    int cityId = 0;
    QString name;
    QString address;
    /// Couriers set out from here.
    bool isDeliveryPoint = false;
    /// Orders can be picked up here.
    bool isSelfPoint = false;

    QString phone;
    QString email;
    QString site;
    QString vk;
    QString ok;
    QString fb;
    QString instagram;

    /// Degrees; 0 when missing.
    double latitude = 0;
    double longitude = 0;
    QString googleId;

    /// Sunday first. With any number of days but seven the point has no hours.
    QList<WorkDay> worktime;
    QList<MPhoto> gallery;
    QList<MInfo> info;

    /// What it was read from. The app state file keeps the chosen point whole.
    QJsonObject record;

    static MPoint fromJson(const QJsonObject &record);
    QJsonObject toJson() const { return record; }

    bool hasCoordinates() const { return latitude != 0 && longitude != 0; }
    /// Every point serves a type that is neither courier nor pick-up.
    bool serves(int deliveryType) const;
};
