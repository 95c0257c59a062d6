#pragma once

#include "transport/ApiEvent.h"

#include <functional>

class QObject;

/// Posts request envelopes to the ordering server. Every call that is not cancelled ends in exactly one ApiEvent, which
/// never comes before `send` has returned; nothing is ever sent again by itself.
class ApiManager {
public:
    static void init(const QString &url);
    /// The one receiver of all outcomes, for as long as `context` lives.
    static void setCallbackListener(QObject *context, std::function<void(const ApiEvent &)> listener);

    /// Without a `url`, to the base address. POST carries the envelope as JSON; any other method is a GET with the
    /// envelope's members as the query.
    static void send(const RequestModel &request, const QString &requestMethod = QStringLiteral("POST"),
                     const QString &url = {});
    /// Abandons the oldest pending call of this envelope. No event follows for it.
    static void cancel(const QString &uid);

    /// A plain GET, made only for its effect on the server: answer and failure are ignored.
    static void visit(const QString &url);
};
