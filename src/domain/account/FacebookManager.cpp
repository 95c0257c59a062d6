/*
 * Forwards what the guest does to an analytics extension that the platform may supply.
 * setExtension has to come first and init after it; until init succeeds, the event methods return
 * without logging. Both order reports go through reportOrder, which adds the order id and the
 * owner, to addEventPurchase.
 */
#include "domain/account/FacebookManager.h"

#include "core/Config.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "platform/DeviceManager.h"

FacebookManager &FacebookManager::shared()
{
    static FacebookManager manager;
    return manager;
}

void FacebookManager::setExtension(std::unique_ptr<AnalyticsExtension> extension)
{
    // A new extension has not been initialised, whatever the last one was, so init must run again
    // before events pass.
    m_extension = std::move(extension);
    m_isInitialised = false;
}

bool FacebookManager::isSupported() const
{
    return m_extension && DeviceManager::shared().isMobile();
}

void FacebookManager::init()
{
    // Without support the extension is not touched, since it may be null.
    m_isInitialised = isSupported() && m_extension->init(Config::facebookAppId());
}

void FacebookManager::setClientId(int clientId)
{
    // Kept even before init, because the events logged later carry it as a parameter.
    m_clientId = QString::number(clientId);
    if (isInitialised())
        m_extension->setUserId(m_clientId);
}

void FacebookManager::addEventOpenOwner(int accountId, const QString &accountName)
{
    if (!isInitialised())
        return;
    m_extension->logEvent("open_owner", {{"ownerId", accountId}, {"ownerName", accountName}, {"clientId", m_clientId}});
}

void FacebookManager::addEventOpenScreen(const QString &screenId)
{
    if (isInitialised())
        m_extension->logEvent("open_screen", {{"screenId", screenId}, {"clientId", m_clientId}});
}

void FacebookManager::addEventPurchase(int orderId, int accountId, double price, const QString &action,
                                       const QString &accountName)
{
    if (!isInitialised())
        return;
    const QVariantMap parameters{
        {"orderId", orderId},       {"orderAction", action},  {"ownerId", accountId},
        {"ownerName", accountName}, {"clientId", m_clientId},
    };
    m_extension->logPurchase(price, CurrenciesManager::shared().code(), parameters);
}

void FacebookManager::reportOrderCreated()
{
    reportOrder(CurrentOrder::priceResult(), "create");
}

void FacebookManager::reportOrderCancelled()
{
    // The negative sum offsets the creation event: an order logged as 25 when created is logged as
    // -25 here.
    reportOrder(-CurrentOrder::priceResult(), "remove");
}

void FacebookManager::reportOrder(double price, const QString &action)
{
    const OwnerInfoModel owner = Place::ownerInfo();
    addEventPurchase(CurrentOrder::id().toInt(), owner.id.toInt(), price, action, owner.name);
}
