#pragma once

#include <QJsonObject>
#include <QString>

#include <array>

/// A message to the restaurant: feedback, or a wish to be called back.
struct FeedbackMessage {
    /// Sent as it stands.
    QString phone;
    QString name;
    QString title;
    QString text;

    QJsonObject toJson() const;
};

/// The guest's review of an order.
struct OrderReview {
    int order = 0;
    /// Each 1 to 5, or 0 where the guest gave no rating.
    std::array<int, 3> answers{};
    QString comment;
    /// The bytes of a JPEG photo; empty without one.
    QByteArray photo;

    QJsonObject toJson() const;
};
