#pragma once

#include "core/Config.h"

#include <QJsonObject>
#include <QString>

/// A push message, read from any of the payload shapes that senders and platforms use.
struct MNotification {
    int documentType = Config::notification_type_alert;
    QString image;
    int newsId = 0;
    int orderId = 0;
    double sum = 0;
    QString text;
    QString title;
    /// 0 when the payload has none or it is not a number.
    int uid = 0;

    static MNotification fromJson(const QJsonObject &payload);
};

/// A picture that the holder shows once at start.
struct StartNotification {
    /// As received, because it is sent back to mark the notification as read.
    QJsonValue id;
    QString imgUrl;

    static StartNotification fromJson(const QJsonObject &record);

    bool operator==(const StartNotification &) const = default;
};
