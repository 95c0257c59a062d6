#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/// The guest's loyalty rank.
struct MRank {
    QString name;
    /// In percent.
    double discount = 0;
    /// None for a rank that never runs out.
    std::optional<QDateTime> expiry;
    /// As received: the server gets it back whole when the profile is saved.
    QJsonObject record;

    static MRank fromJson(const QJsonObject &record);

    bool operator==(const MRank &) const = default;
};

/// The guest's profile.
struct ClientModel {
    QString id;
    QString name;
    /// Digits only.
    QString phone;
    /// A local date at midnight as a timestamp; empty or all zeros for none.
    QString birthday;
    bool isNew = false;
    std::optional<MRank> rank;

    static ClientModel fromJson(const QJsonObject &record);
    QJsonObject toJson() const;

    /// False for the empty profile, which stands in until the server has sent the real one.
    bool isLoaded() const { return !id.isEmpty(); }

    bool operator==(const ClientModel &) const = default;
};
