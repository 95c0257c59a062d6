#pragma once

#include "platform/AnalyticsExtension.h"

#include <memory>

/// Reports what the guest does to the social network's analytics. Nothing leaves the device before `init`, which the
/// app does not call.
class FacebookManager {
public:
    static FacebookManager &shared();

    /// Given by a platform that has one.
    void setExtension(std::unique_ptr<AnalyticsExtension> extension);

    bool isSupported() const;
    bool isInitialised() const { return isSupported() && m_isInitialised; }
    void init();

    void setClientId(int clientId);
    void addEventOpenOwner(int accountId, const QString &accountName);
    void addEventOpenScreen(const QString &screenId);
    void addEventPurchase(int orderId, int accountId, double price, const QString &action, const QString &accountName);
    /// The purchase events of the order last created.
    void reportOrderCreated();
    void reportOrderCancelled();

private:
    void reportOrder(double price, const QString &action);

    std::unique_ptr<AnalyticsExtension> m_extension;
    bool m_isInitialised = false;
    QString m_clientId;
};
