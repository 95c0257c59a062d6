#pragma once

#include <QJsonObject>
#include <QString>

/// Describes the installation to the server, with every request.
struct MDevice {
    QString appId;
    QString appVersion = QStringLiteral("0.0.0");
    QString brand;
    QString deviceId;
    /// Always empty, but the server expects the key.
    QString locale;
    QString model;
    QString os;
    QString osVersion;
    /// Minutes of UTC minus local time.
    int timezone = 0;

    /// A field that is missing or counts as false keeps its default.
    static MDevice fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};

/// The push registration. `state` is 0 before the first one, then a `notification_state_` of Config.
struct MFcm {
    QString token;
    int state = 0;

    static MFcm fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
};
