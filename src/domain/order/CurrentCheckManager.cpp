#include "domain/order/CurrentCheckManager.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "domain/catalogue/SettingsManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/order/OrderRecord.h"

CurrentCheckManager &CurrentCheckManager::shared()
{
    static CurrentCheckManager manager;
    return manager;
}

void CurrentCheckManager::add(const QJsonObject &data)
{
    m_check = MOrderCheck::fromJson(data);
    m_paysystem = m_check.paysystems.value(0);
    m_shortchange.clear();
}

void CurrentCheckManager::clear()
{
    m_check = {};
    m_shortchange.clear();
}

void CurrentCheckManager::setPaysystem(const MPaysystem &paysystem)
{
    m_paysystem = paysystem;
    if (paysystem.id != Config::paysytem_cash)
        m_shortchange.clear();
}

int CurrentCheckManager::getCurrentPaysystemIndex() const
{
    const auto chosen = std::ranges::find(paysystems(), m_paysystem.id, &MPaysystem::id);
    return chosen == paysystems().end() ? -1 : int(chosen - paysystems().begin());
}

QStringList CurrentCheckManager::getShortChangeArray() const
{
    return QStringList{translate("SCREEN_CHECK_CHANGE_BUTTON_NO")} + SettingsManager::shared().orderShortChangeValues;
}

int CurrentCheckManager::getCurrentShortChangeIndex() const
{
    return std::max(0, int(getShortChangeArray().indexOf(m_shortchange)));
}

std::optional<QJsonObject> CurrentCheckManager::getOrderToCreate() const
{
    std::optional<QJsonObject> order = composeOrderRecord(delivery().id);
    if (!order)
        return std::nullopt;

    order->insert("comment", CurrentOrder::comment());
    order->insert("currency", CurrenciesManager::shared().code());
    order->insert("delivery", delivery().toJson());
    order->insert("discontCard", QJsonObject{{"name", CurrentOrder::discontCard()}});
    order->insert("isDeaf", CurrentOrder::deafMode());
    order->insert("paysystem", m_paysystem.toJson());
    order->insert("shortchange", m_shortchange);
    return order;
}
