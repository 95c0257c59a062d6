#pragma once

#include "core/MImage.h"

#include <QJsonObject>
#include <QString>

/// The restaurant's contacts, as the side drawer lists them.
struct MAbout {
    QString description;
    QString fb;
    QString email;
    QString instagram;
    int mediaId = 0;
    QString name;
    QString ok;
    QString phone;
    int preview = 0;
    MImage previewImage;
    QString site;
    int standard = 0;
    MImage standardImage;
    QString vk;

    static MAbout fromJson(const QJsonObject &record);
};
