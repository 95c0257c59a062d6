#include "domain/order/CurrentOrder.h"

#include "core/AppManager.h"
#include "core/Clock.h"
#include "core/Config.h"
#include "core/DateTime.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "domain/place/Place.h"

namespace {

QDateTime earliestTime(int deliveryId, const QDateTime &now)
{
    return now.addSecs(qint64(CurrentOrder::leadMinutes(deliveryId)) * 60);
}

void initTime(std::optional<QDateTime> &time, int deliveryId, bool check)
{
    if (!check || !time || *time < earliestTime(deliveryId, AppManager::shared().now()))
        time = earliestTime(deliveryId, Clock::now());
}

QString timestampOf(const std::optional<QDateTime> &time)
{
    return time ? DateTime::getUtcTimestampFromDate(time) : QString();
}

template <typename Record>
QJsonValue recordOrNull(const std::optional<Record> &record)
{
    return record ? QJsonValue(record->toJson()) : QJsonValue();
}

} // namespace

int CurrentOrder::deliveryId()
{
    return m_deliveryId ? m_deliveryId : Config::delivery_type_courier;
}

// The city as the form's city input shows it; a typed street has no translation and stays as typed.
QString CurrentOrder::getAddressName()
{
    return translate(city().name) + ", " + translateOrKeep(street().name) + ", " + m_house;
}

QString CurrentOrder::deliveryTimeString()
{
    return timestampOf(m_deliveryTime);
}

QString CurrentOrder::selfTimeString()
{
    return timestampOf(m_selfTime);
}

void CurrentOrder::initCourierTime(bool check)
{
    initTime(m_deliveryTime, Config::delivery_type_courier, check);
}

void CurrentOrder::initSelfTime(bool check)
{
    initTime(m_selfTime, Config::delivery_type_self, check);
}

qint64 CurrentOrder::getMinDeliveryTimeValueAsWorkTime(const QDateTime &date)
{
    return earliestTime(deliveryId(), Clock::now()).msecsTo(date) / 1000;
}

int CurrentOrder::leadMinutes(int deliveryId)
{
    constexpr int kMinute = 60'000;
    const int ownerId = Place::ownerInfo().id.toInt();
    if (deliveryId == Config::delivery_type_courier)
        return int(Config::getDeliveryOrderTime(ownerId) / kMinute);
    return deliveryId == Config::delivery_type_self ? int(Config::getSelfDeliveryOrderTime(ownerId) / kMinute) : 0;
}

void CurrentOrder::setCreated(const CreatedOrder &order)
{
    m_id = order.id;
    m_hash = order.hash;
    m_message = order.message;
    m_priceResult = order.priceResult;
    m_awaitsPayment = false;
}

QJsonObject CurrentOrder::getDataToSave()
{
    QJsonObject saved{
        {"city", recordOrNull(m_city)},
        {"street", recordOrNull(m_street)},
        {"point", recordOrNull(m_point)},
        {"deafMode", m_deafMode ? QJsonValue(*m_deafMode) : QJsonValue()},
    };
    for (const auto &[key, text] : savedTexts())
        saved.insert(key, text->isNull() ? QJsonValue() : QJsonValue(*text));
    return saved;
}

void CurrentOrder::setDataFromSave(const QJsonObject &saved)
{
    m_city = MCity::fromJson(saved["city"]);
    m_street = MStreet::fromJson(saved["street"]);
    m_point = saved["point"].isObject() ? std::optional(MPoint::fromJson(saved["point"].toObject())) : std::nullopt;
    m_deafMode = Json::isTrue(saved["deafMode"]);
    for (const auto &[key, text] : savedTexts())
        *text = saved[key].isString() ? saved[key].toString() : QString();
}

QList<std::pair<QString, QString *>> CurrentOrder::savedTexts()
{
    return {
        {"discontCard", &m_discontCard},
        {"entrance", &m_entrance},
        {"flat", &m_flat},
        {"floor", &m_floor},
        {"house", &m_house},
        {"intercom", &m_intercom},
        {"name", &m_name},
        {"phone", &m_phone},
        {"structure", &m_structure},
    };
}
