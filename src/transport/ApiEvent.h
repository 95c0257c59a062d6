#pragma once

#include "transport/RequestModel.h"

#include <QJsonValue>

/// The outcome of one call to the server.
struct ApiEvent {
    enum Type {
        /// The server answered; `resultCode` says what.
        SUCCESS,
        /// The reply is no JSON, or JSON that says nothing.
        DATA_ERROR,
        /// No reply, or a status outside 2xx. The server may still have carried the request out.
        FAULT_ERROR
    };

    Type type = SUCCESS;
    /// Empty unless the server sent one.
    QString resultCode;
    QString uid;
    /// The envelope as it was sent.
    RequestModel request;
    /// The reply's "data", or the whole reply when it has none. For a fault: {statusCode, faultCode}.
    QJsonValue data;

    static ApiEvent fromReply(const RequestModel &request, const QByteArray &body);
    static ApiEvent fromFault(const RequestModel &request, int statusCode, const QString &faultCode);
};
