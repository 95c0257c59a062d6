#pragma once

#include "domain/account/ClientModel.h"
#include "domain/account/GeocodeMatch.h"
#include "domain/account/MNotification.h"
#include "domain/account/OrderDetails.h"
#include "domain/catalogue/MCity.h"

#include <QJsonArray>
#include <QVariant>

#include <optional>

/// One saved delivery address.
struct MAddress {
    int id = 0;
    MCity city;
    MStreet street;
    QString house;
    QString intercom;
    QString entrance;
    QString floor;
    QString flat;
    QString structure;
};

/// What the app knows about the guest for the length of the run.
class User {
public:
    static const ClientModel &client() { return m_client; }
    static void setClient(const ClientModel &client);

    /// The saved addresses that fitted the catalogue when they were set.
    static const QList<MAddress> &addressHistory() { return m_addressHistory; }
    /// Takes the items of the saved-addresses reply.
    static void setAddressHistory(const QJsonValue &items);
    /// The city as the server wrote it into that address, or the empty city.
    static MCity getHistoryAddressCity(int id);
    static void removeAddressById(int id);

    /// Whether the saved addresses have been answered, one way or the other, since start or sign-out.
    static bool isCheckedProfileAddresses() { return m_isCheckedProfileAddresses; }
    static void setIsCheckedProfileAddresses(bool isChecked) { m_isCheckedProfileAddresses = isChecked; }

    static const QList<StartNotification> &startNotifications() { return m_startNotifications; }
    /// Those without a picture are dropped.
    static void setStartNotifications(const QList<StartNotification> &notifications);

    /// The `location` to send for an address: a match's record, "custom", or undefined when it was never geocoded.
    static QJsonValue getGeoPositionByAddress(const QString &address) { return m_geoPositions.value(address); }
    /// Without a match, the address goes to the server as it was typed.
    static void setGeoPositionByAddress(const QString &address, const std::optional<GeocodeMatch> &match);

    static bool isDeliveryAsap() { return m_isDeliveryAsap; }
    static void setIsDeliveryAsap(bool isAsap) { m_isDeliveryAsap = isAsap; }

    static const QVariantHash &settings() { return m_settings; }
    static QVariant getSettingByKey(const QString &key) { return m_settings.value(key); }
    static void setSettingByKey(const QString &key, const QVariant &value) { m_settings.insert(key, value); }
    static void removeSettingByKey(const QString &key) { m_settings.remove(key); }

    static QVariant currentNotification();
    static void setCurrentNotification(const QVariant &notification);
    /// The past order that waits for the guest's consent to replace the cart.
    static std::optional<OrderDetails> orderForRepeat();
    static void setOrderForRepeat(const std::optional<OrderDetails> &order);

private:
    static inline ClientModel m_client;
    static inline QList<MAddress> m_addressHistory;
    static inline QJsonArray m_addressItems;
    static inline QList<StartNotification> m_startNotifications;
    static inline QJsonObject m_geoPositions;
    static inline QVariantHash m_settings;
    static inline bool m_isDeliveryAsap = true;
    static inline bool m_isCheckedProfileAddresses = false;
};
