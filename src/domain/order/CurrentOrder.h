#pragma once

#include "domain/catalogue/MCity.h"
#include "domain/order/OrderReplies.h"
#include "domain/place/MPoint.h"

#include <QDateTime>
#include <QJsonObject>

#include <optional>

/// What the guest enters for the order being composed, and what the server returned for the order last created.
class CurrentOrder {
public:
    /// Courier unless another type was set.
    static int deliveryId();
    static void setDeliveryId(int id) { m_deliveryId = id; }

    // Where the order goes.
    static MCity city() { return m_city.value_or(MCity()); }
    static void setCity(const std::optional<MCity> &city) { m_city = city; }
    /// A typed street has id 0 and its text as the name.
    static MStreet street() { return m_street.value_or(MStreet()); }
    static void setStreet(const std::optional<MStreet> &street) { m_street = street; }
    static QString house() { return m_house; }
    static void setHouse(const QString &house) { m_house = house; }
    static QString intercom() { return m_intercom; }
    static void setIntercom(const QString &intercom) { m_intercom = intercom; }
    static QString entrance() { return m_entrance; }
    static void setEntrance(const QString &entrance) { m_entrance = entrance; }
    static QString floor() { return m_floor; }
    static void setFloor(const QString &floor) { m_floor = floor; }
    static QString flat() { return m_flat; }
    static void setFlat(const QString &flat) { m_flat = flat; }
    static QString structure() { return m_structure; }
    static void setStructure(const QString &structure) { m_structure = structure; }
    /// The pick-up point.
    static MPoint point() { return m_point.value_or(MPoint()); }
    static void setPoint(const std::optional<MPoint> &point) { m_point = point; }

    /// City, street and house in the current locale: what the geocoder is asked, and the key of its cached answer.
    static QString getAddressName();

    // Who orders, and their wishes.
    static QString name() { return m_name; }
    static void setName(const QString &name) { m_name = name; }
    static QString phone() { return m_phone; }
    static void setPhone(const QString &phone) { m_phone = phone; }
    static QString comment() { return m_comment; }
    static void setComment(const QString &comment) { m_comment = comment; }
    static QString promoCode() { return m_promoCode; }
    static void setPromoCode(const QString &promoCode) { m_promoCode = promoCode; }
    static QString discontCard() { return m_discontCard; }
    static void setDiscontCard(const QString &discontCard) { m_discontCard = discontCard; }
    static bool deafMode() { return m_deafMode.value_or(false); }
    static void setDeafMode(bool isOn) { m_deafMode = isOn; }
    /// "1" to "9", or "10+".
    static QString persons() { return m_persons.isEmpty() ? "1" : m_persons; }
    static void setPersons(const QString &persons) { m_persons = persons; }

    // The courier time and the pick-up time. The value (milliseconds since 1970, else 0) and the string (a UTC
    // timestamp, else "") follow from the date.
    static std::optional<QDateTime> deliveryTimeDate() { return m_deliveryTime; }
    static void setDeliveryTimeDate(const std::optional<QDateTime> &date) { m_deliveryTime = date; }
    static qint64 deliveryTimeValue() { return m_deliveryTime ? m_deliveryTime->toMSecsSinceEpoch() : 0; }
    static QString deliveryTimeString();
    static std::optional<QDateTime> selfTimeDate() { return m_selfTime; }
    static void setSelfTimeDate(const std::optional<QDateTime> &date) { m_selfTime = date; }
    static qint64 selfTimeValue() { return m_selfTime ? m_selfTime->toMSecsSinceEpoch() : 0; }
    static QString selfTimeString();

    /// Sets the earliest time that the owner's lead time allows. With `check`, a time that is still allowed stays.
    static void initCourierTime(bool check = false);
    static void initSelfTime(bool check = false);
    /// The whole seconds by which `date` lies after the earliest time allowed for the order's delivery type.
    static qint64 getMinDeliveryTimeValueAsWorkTime(const QDateTime &date);
    /// The chosen owner's lead time for a delivery type; 0 for an unknown type.
    static int leadMinutes(int deliveryId);

    // The order last created.
    static QString id() { return m_id; }
    static void setId(const QString &id) { m_id = id; }
    static QString hash() { return m_hash; }
    static void setHash(const QString &hash) { m_hash = hash; }
    static QString message() { return m_message; }
    static void setMessage(const QString &message) { m_message = message; }
    static double priceResult() { return m_priceResult; }
    static void setPriceResult(double priceResult) { m_priceResult = priceResult; }
    static void setCreated(const CreatedOrder &order);
    /// The order last created waits for its payment on the bank's page, and is neither paid nor given up yet.
    static bool awaitsPayment() { return m_awaitsPayment; }
    static void setAwaitsPayment(bool awaits) { m_awaitsPayment = awaits; }
    /// The order as it was last sent to be created.
    static QJsonObject sentOrder() { return m_sentOrder; }
    static void setSentOrder(const QJsonObject &order) { m_sentOrder = order; }
    /// Forgets the order last created. What the guest entered stays, so that the next order starts from it.
    static void clear() { setCreated({}); }

    /// The address and the contact, for the app state file. A field that was never set is null.
    static QJsonObject getDataToSave();
    static void setDataFromSave(const QJsonObject &saved);

private:
    static QList<std::pair<QString, QString *>> savedTexts();

    static inline int m_deliveryId = 0;
    static inline std::optional<MCity> m_city;
    static inline std::optional<MStreet> m_street;
    static inline std::optional<MPoint> m_point;
    static inline QString m_house, m_intercom, m_entrance, m_floor, m_flat, m_structure;
    static inline QString m_name, m_phone, m_comment, m_promoCode, m_discontCard, m_persons;
    static inline std::optional<bool> m_deafMode;
    static inline std::optional<QDateTime> m_deliveryTime, m_selfTime;
    static inline QString m_id, m_hash, m_message;
    static inline double m_priceResult = 0;
    static inline bool m_awaitsPayment = false;
    static inline QJsonObject m_sentOrder;
};
