#pragma once

#include "transport/RequestModel.h"

#include <QList>

#include <optional>

/// One entry of the registry.
struct RequestManagerModel {
    RequestModel request;
    /// Empty while the request waits for its reply, else `app_state_waiting_for_refresh` of Config.
    QString state;

    QString uid() const { return request.uid; }
};

/// The registry of requests that wait for their reply or for a new access token. An unknown uid is never an error.
class RequestManager {
public:
    /// A uid that is registered already keeps its record, state included.
    static void registerRequest(const RequestModel &request);
    static void remove(const QString &uid);
    static void clear();
    static void setRecordState(const QString &uid, const QString &state = {});

    static std::optional<RequestManagerModel> getRecord(const QString &uid);
    static std::optional<RequestModel> getRequest(const QString &uid);
    /// A copy, oldest first: the registry may change while it is walked.
    static QList<RequestManagerModel> requests();
    /// The uid of a registered request of this kind, whatever its state.
    static std::optional<QString> checkRequest(const QString &service, const QString &method);
};
