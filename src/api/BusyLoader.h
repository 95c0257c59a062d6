#pragma once

#include "transport/RequestModel.h"

/// What keeps the guest waiting while requests are under way. The application gives one to `ApiRequests`.
class BusyLoader {
public:
    virtual ~BusyLoader() = default;

    virtual void request(const RequestModel &envelope) = 0;
    /// Called by whoever routes the replies, at the request's final outcome.
    virtual void removeRequestById(const QString &uid) = 0;
};
