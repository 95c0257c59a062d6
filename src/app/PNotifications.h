#pragma once

#include "platform/PushService.h"

#include <memory>

/// Keeps the server informed of the device's push token, and shows each push message at most once per run.
class PNotifications : public QObject {
    Q_OBJECT

public:
    /// Without a service, as on a desktop, nothing is reported or shown.
    void init(std::unique_ptr<PushService> service);
    void onActivate();

private:
    void followAuthorisation(PushService::Authorisation status);

    std::unique_ptr<PushService> m_service;
};
