#pragma once

#include "core/MImage.h"

#include <QJsonObject>
#include <QList>
#include <QString>

/// One restaurant account of the holder. The empty owner, which stands for "none chosen", has an empty id.
struct OwnerInfoModel {
    QString id;
    QString city;
    QString name;
    QString logo;
    /// The address of the account-data archive.
    QString dataUrl;
    int dataVersion = 0;
    /// The ids of the delivery types that it serves.
    QList<int> deliveries;
    QString appMinVersion;
    /// The store page offered when the application is too old.
    QString appUrl;
    /// The format version of the account data.
    int jsonVersion = 0;
    MImage placesBg;

    static OwnerInfoModel fromJson(const QJsonObject &record);
    /// The format version that an owner's record or account data states.
    static int jsonVersionOf(const QJsonObject &record);
};

/// A language that the holder offers.
struct MLanguage {
    QString code;
    QString name;
    bool isDefault = false;

    static MLanguage fromJson(const QJsonObject &record);
};
