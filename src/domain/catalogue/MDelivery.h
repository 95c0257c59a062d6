#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

/// A delivery type: courier unless it says otherwise. The name is a translation key.
struct MDelivery {
    int id = 1;
    QString name;
    /// Where an owner offers it. Not sent to the server.
    QList<int> cities;

    static MDelivery fromJson(const QJsonObject &record);
    QJsonObject toJson() const;

    bool operator==(const MDelivery &) const = default;
};
