#pragma once

#include "domain/catalogue/MDelivery.h"
#include "domain/place/Content.h"
#include "domain/place/MPoint.h"
#include "domain/place/OwnerInfoModel.h"

#include <QHash>
#include <QJsonArray>

#include <optional>

/// What the client knows of the restaurants of its build: the holder, its owners, and the chosen owner with its account
/// data. Whatever is missing reads as empty.
class Place {
public:
    Place() = delete;

    // The holder, from the owners reply.

    static QJsonObject holderAppInfo();
    static void setHolderAppInfo(const QJsonObject &app);
    static QJsonObject holderSettings();
    static void setHolderSettings(const QJsonObject &settings);
    static QList<MLanguage> languages();
    static void setLanguages(const QList<MLanguage> &languages);
    static QList<OwnerInfoModel> ownersInfo();
    static void setOwnersInfo(const QList<OwnerInfoModel> &owners);

    /// The guest chooses the delivery type before the owner.
    static bool deliveryAtStart();
    /// The delivery types of that choice, in display order.
    static QList<MDelivery> holderDeliveries();
    /// The chosen owner is kept for the next start.
    static bool storeOwnerId();
    static QString multiaccountChildChoiceType();
    /// The translation key of the drawer entry that names the chosen owner.
    static inline QString setting_drawer_navigation_multiaccount_type;

    // The chosen owner. Choosing one is `setOwnerInfo`, then `setData` with what the cache holds for it.

    static OwnerInfoModel ownerInfo();
    static void setOwnerInfo(const OwnerInfoModel &owner);
    static QJsonObject data();
    /// Fills the catalogue and merges the translations. The delivery types and the points' hours are derived only from
    /// data in the owner's format version.
    static void setData(const std::optional<QJsonObject> &data);

    static int version();
    static int jsonVersion();
    /// The owner's order system.
    static QString syncSystem();
    static constexpr int maxOrderDays() { return 3; }
    /// The address of the privacy policy in the current locale.
    static QString appConfidencePolicy();

    static QList<MMainContent> mainContent();
    static QJsonObject loyaltyContent();
    static QJsonObject loyaltyPlus();
    static QList<MInfo> loyaltyInfo();
    static QList<MLoyaltyTile> loyaltyPresent();
    static QList<MDrawerEntry> drawerInfo();
    static QList<MFranchise> franchises();
    static QJsonArray geofences();
    static QJsonArray socialNetworks();

    // An order status has a translation key and a colour, which a delivery type may override.

    static QString getOrderStatus(int status);
    static quint32 getOrderStatusColor(int status);
    static QString getOrderStatus2delivery(int status, int deliveryId);
    static quint32 getOrderStatus2deliveryColor(int status, int deliveryId);

    // Delivery types and points. Delivery type 0 stands for any.

    /// Courier before pick-up; courier alone when no city offers either.
    static QList<MDelivery> deliveries();
    static std::optional<MDelivery> getDelivery(int deliveryId);
    static QList<MDelivery> getDeliveriesInCity(int cityId);
    static QList<MPoint> points();
    static MPoint getPointById(int id);
    static QList<MPoint> getPointsForCity(int cityId, int deliveryType = 0);
    static QList<MPoint> getPointsForPlace(int deliveryType = 0);
    /// True when the city has a point of any kind.
    static bool isEnabledSelfDeliveryInCity(int cityId);

    // The merged hours of a delivery type, in local time. Without hours, or without a date, it counts as open.

    /// Empty for a point without hours.
    static WorkWeek getWorktimeFor(int pointId);
    static WorkWeek getPlaceWorkTime(int deliveryType = 0);
    /// The minutes of opening and closing count as open.
    static bool isWorking(int deliveryType, const std::optional<QDateTime> &date);
    static bool isHoliday(int deliveryType, const std::optional<QDateTime> &date);
    /// "10:00-14:00, 18:00-22:00".
    static QString getPlaceDayWorkTimeString(int deliveryType, const std::optional<QDateTime> &date);
    static QMap<int, BusySlot> getOrderBusyTime(const QJsonValue &busySlots, int interval);

private:
    static void updateDeliveries();
    /// An entry that names its address only under "src" gets it as "source".
    static void updateFranchises();

    /// The unshifted week of each point that has hours, by point id, from the account data in hand.
    static inline QHash<int, WorkWeek> m_worktimes;
};
