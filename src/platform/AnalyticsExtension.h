#pragma once

#include <QString>
#include <QVariantMap>

/// The social network's app-event analytics, which only phones offer.
class AnalyticsExtension {
public:
    virtual ~AnalyticsExtension() = default;

    /// True when it is ready for events.
    virtual bool init(const QString &appId) = 0;
    virtual void setUserId(const QString &id) = 0;
    virtual void logEvent(const QString &name, const QVariantMap &parameters) = 0;
    virtual void logPurchase(double price, const QString &currency, const QVariantMap &parameters) = 0;
};
