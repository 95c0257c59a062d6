#pragma once

#include "transport/RequestModel.h"

#include <QList>
#include <QPointer>

#include <optional>

/// One entry of the registry.
struct RequestManagerModel {
    RequestModel request;
    /// Whatever the registering side wants to find again with the request; null when it is gone.
    QPointer<QObject> frame;
    /// A tag by which `removeByType` finds the entry.
    QString type;
    /// Empty while the request waits for its reply, else `app_state_waiting_for_refresh` of Config.
    QString state;
    /// Where and how the request goes; empty for the base address and POST.
    QString url;
    QString requestMethod;

    QString uid() const { return request.uid; }
};

/// The registry of requests that wait for their reply or for a new access token. An unknown uid is never an error.
class RequestManager {
public:
    /// A uid that is registered already keeps its record, state included.
    static void registerRequest(const RequestModel &request, QObject *frame = nullptr, const QString &type = {},
                                const QString &status = {}, const QString &url = {},
                                const QString &requestMethod = QStringLiteral("POST"));
    static void remove(const QString &uid);
    /// Drops the oldest entry with this tag.
    static void removeByType(const QString &type);
    static void clear();
    static void setRecordState(const QString &uid, const QString &state = {});

    static std::optional<RequestManagerModel> getRecord(const QString &uid);
    static std::optional<RequestModel> getRequest(const QString &uid);
    /// A copy, oldest first: the registry may change while it is walked.
    static QList<RequestManagerModel> requests();
    /// The uid of a registered request of this kind, whatever its state.
    static std::optional<QString> checkRequest(const QString &service, const QString &method);
};
