#pragma once

#include <QJsonObject>
#include <QString>

/// The envelope of one request. It gets its uid when it is built and keeps it however often it is sent.
struct RequestModel {
    QString service;
    QString method;
    QString uid = newUid();
    QJsonObject data;
    /// Whether the access token and the signature go with it.
    bool isSigned = false;
    /// Whether the guest waits for it behind the busy popup. Not sent.
    bool isBusy = false;

    static QString newUid();
    QJsonObject toJson() const;
    bool operator==(const RequestModel &) const = default;
};
