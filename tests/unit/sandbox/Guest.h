#pragma once

#include "support/Sandbox.h"
#include "support/TestSupport.h"

/// A bare-bones client, so that the sandbox is tested without any of the app's code.
struct Guest {
    struct Reply {
        QString code;
        QJsonValue data;
    };

    Sandbox &sandbox;
    /// The login record. Requests are signed while it holds a session.
    QJsonObject login;

    /// `name` is "Service.Method".
    QJsonObject envelope(const QString &name, QJsonObject data) const;
    Reply send(const QJsonObject &envelope) const;
    Reply call(const QString &name, const QJsonObject &data = {}) const { return send(envelope(name, data)); }
    int balance() const;
};

/// A courier order, paid in cash, for one dish of 14.00, with the members of `changes` replaced. Its lines need no
/// more than "id" and "amount".
QJsonObject orderData(const QByteArray &changes = "{}");
