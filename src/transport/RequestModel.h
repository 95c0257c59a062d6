#pragma once

#include <QJsonObject>
#include <QString>

/// The envelope of one request. Built from a record by `make`, it gets its uid then and keeps it however often it is
/// sent; made empty, it has the uid "".
struct RequestModel {
    QString service;
    QString method;
    QString uid;
    QJsonObject data;
    /// Whether the access token and the signature go with it.
    bool isSigned = false;
    /// Whether the guest waits for it behind the busy popup. Not sent.
    bool isBusy = false;

    /// An empty `uid` becomes a new one.
    static RequestModel make(const QString &service, const QString &method, const QJsonObject &data = {},
                             bool isSigned = false, const QString &uid = {});
    static QString newUid();
    QJsonObject toJson() const;
    bool operator==(const RequestModel &) const = default;
};
