#pragma once

#include <QJsonObject>
#include <QString>

/// A city that the owner serves. The name is a translation key.
struct MCity {
    int id = 0;
    QString name;

    /// Anything but a record gives the empty city.
    static MCity fromJson(const QJsonValue &value);
    QJsonObject toJson() const;

    bool operator==(const MCity &) const = default;
};

/// A street of a city's list, whose name is a translation key, or one that the guest typed, whose ids are 0.
struct MStreet {
    int id = 0;
    QString name;
    int cityId = 0;

    /// A text gives a typed street.
    static MStreet fromJson(const QJsonValue &value);
    QJsonObject toJson() const;

    bool operator==(const MStreet &) const = default;
};
