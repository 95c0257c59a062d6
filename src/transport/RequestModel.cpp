/*
 * Fills the envelope of a request and turns it into the JSON object to send.
 */
#include "transport/RequestModel.h"

#include <QUuid>

QString RequestModel::newUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

RequestModel RequestModel::make(const QString &service, const QString &method, const QJsonObject &data, bool isSigned,
                                const QString &uid)
{
    // `isBusy` is left at false here, and `toJson` omits it too, so a caller sets it on the
    // result.
    return {.service = service,
            .method = method,
            .uid = uid.isEmpty() ? newUid() : uid,
            .data = data,
            .isSigned = isSigned};
}

QJsonObject RequestModel::toJson() const
{
    return {{"service", service}, {"method", method}, {"uid", uid}, {"data", data}, {"isSigned", isSigned}};
}
