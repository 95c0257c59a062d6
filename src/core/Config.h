#pragma once

#include "core/MImage.h"

#include <QJsonObject>
#include <QPointF>
#include <QString>

#include <optional>

class QRegularExpression;

/// The fixed configuration: shared constants, the values of this build's edition, and the display settings that the
/// server's start-up reply overwrites.
class Config {
public:
    // States of the loading screen, and of a request that waits for a new access token.
    static inline const QString app_state_loading = QStringLiteral("stateLoading");
    static inline const QString app_state_repeat = QStringLiteral("stateRepeat");
    static inline const QString app_state_internet_connection_error = QStringLiteral("stateInternetConnectionError");
    static inline const QString app_state_critical_error = QStringLiteral("stateCriticalError");
    static inline const QString app_state_waiting_for_refresh = QStringLiteral("stateWaitingForRefresh");

    // Placeholders in texts and addresses; see StringFormatter::replaceFirst.
    static inline const QString pattern_value = QStringLiteral("[%VALUE%]");
    static inline const QString pattern_name = QStringLiteral("[%NAME%]");
    static inline const QString pattern_order_id = QStringLiteral("[%ORDER_ID%]");
    static inline const QString patern_owner_id = QStringLiteral("[%OWNER_ID%]");
    static inline const QString pattern_client_id = QStringLiteral("[%CLIENT_ID%]");
    static inline const QString pattern_code = QStringLiteral("[%CODE%]");
    static inline const QString pattern_invitation_url = QStringLiteral("[%INVITATION_URL%]");
    static inline const QString pattern_version = QStringLiteral("[%VERSION%]");
    static inline const QString pattern_id = QStringLiteral("%id%");

    // Document types of push messages.
    static constexpr int notification_type_full_page = 1;
    static constexpr int notification_type_web_page = 2;
    static constexpr int notification_type_alert = 4;
    static constexpr int notification_type_review = 8;
    static constexpr int notification_type_open_news = 16;
    static constexpr int notification_type_open_category = 32;
    static constexpr int notification_type_open_product = 64;
    static constexpr int notification_type_order_call = 128;
    static constexpr int notification_type_order_status = 256;
    static constexpr int notification_type_start = 512;
    static constexpr int notification_type_bonus = 1024;
    static constexpr int notification_type_url = 2048;
    static constexpr int notification_type_geofence = 4096;

    // States of the push registration.
    static constexpr int notification_state_ok = 1;
    static constexpr int notification_state_failed = 2;
    static constexpr int notification_state_not_enabled = 8;
    /// Nothing sets it.
    static constexpr int notification_state_not_available = 4;
    /// The state of a start notification that the guest has seen.
    static constexpr int notification_state_read = 2;

    static constexpr int delivery_type_courier = 1;
    static constexpr int delivery_type_self = 2;

    static constexpr int paysytem_cash = 1;
    static constexpr int paysytem_alfa = 2;
    static constexpr int paysytem_courier = 8;
    static constexpr int paysystem_sber = 16;
    static bool paysystemsIsEnabled(int id);

    // Ids and types of entries in the account data and in replies.
    static inline const QString content_main_auth = QStringLiteral("auth");
    static inline const QString content_main_birthday = QStringLiteral("birthday");
    static inline const QString content_main_external_loyalties = QStringLiteral("external_loyalties");
    static inline const QString content_main_menu = QStringLiteral("menu");
    static inline const QString content_main_news = QStringLiteral("news");
    static inline const QString content_main_presents = QStringLiteral("presents");
    static inline const QString content_main_whatsapp = QStringLiteral("whatsapp");
    static inline const QString content_main_my_loyalties = QStringLiteral("myLoyalties");
    static inline const QString loyaltyPresentBirthday = QStringLiteral("birthday");
    static inline const QString loyaltyPresentInvite = QStringLiteral("invite");
    static inline const QString loyaltyPresentFriendFirstBuy = QStringLiteral("friendFirstBuy");
    static inline const QString loyaltyPresentShareFriends = QStringLiteral("sharefriends");
    static inline const QString DRAWER_TYPE_LINK = QStringLiteral("link");
    static inline const QString ERROR_ORDER_CREATE_NEED_AUTH = QStringLiteral("_needAuth");
    static inline const QString modifier_type_group = QStringLiteral("group");
    /// Any node that is not a group; nothing compares against it.
    static inline const QString modifier_type_simple = QStringLiteral("simple");
    static inline const QString category_image_type_vertical = QStringLiteral("vertical");

    // Address-component types of the geocoder's results.
    static inline const QString street_address = QStringLiteral("street_address");
    static inline const QString route = QStringLiteral("route");
    static inline const QString political = QStringLiteral("political");
    static inline const QString country = QStringLiteral("country");
    static inline const QString administrative_area_level_1 = QStringLiteral("administrative_area_level_1");
    static inline const QString administrative_area_level_2 = QStringLiteral("administrative_area_level_2");
    static inline const QString administrative_area_level_3 = QStringLiteral("administrative_area_level_3");
    static inline const QString administrative_area_level_4 = QStringLiteral("administrative_area_level_4");
    static inline const QString administrative_area_level_5 = QStringLiteral("administrative_area_level_5");
    static inline const QString locality = QStringLiteral("locality");
    static inline const QString sublocality = QStringLiteral("sublocality");
    static inline const QString sublocality_level_1 = QStringLiteral("sublocality_level_1");
    static inline const QString sublocality_level_2 = QStringLiteral("sublocality_level_2");
    static inline const QString sublocality_level_3 = QStringLiteral("sublocality_level_3");
    static inline const QString sublocality_level_4 = QStringLiteral("sublocality_level_4");
    static inline const QString sublocality_level_5 = QStringLiteral("sublocality_level_5");
    static inline const QString premise = QStringLiteral("premise");
    static inline const QString subpremise = QStringLiteral("subpremise");
    static inline const QString natural_feature = QStringLiteral("natural_feature");
    static inline const QString airport = QStringLiteral("airport");
    static inline const QString park = QStringLiteral("park");
    static inline const QString point_of_interest = QStringLiteral("point_of_interest");
    static inline const QString establishment = QStringLiteral("establishment");
    static inline const QString parking = QStringLiteral("parking");
    static inline const QString street_number = QStringLiteral("street_number");
    static inline const QString bus_station = QStringLiteral("bus_station");
    static inline const QString train_station = QStringLiteral("train_station");
    static inline const QString transit_station = QStringLiteral("transit_station");
    static inline const QString postal_code = QStringLiteral("postal_code");
    static inline const QString light_rail_station = QStringLiteral("light_rail_station");
    static inline const QString moving_company = QStringLiteral("moving_company");

    // Keys of stored and run-time maps.
    static inline const QString user_defaults_locale = QStringLiteral("locale");
    static inline const QString setting_isShown_firstPresent = QStringLiteral("isShown_firstPresent");
    static inline const QString setting_drawer_navigation_multiaccount_type =
        QStringLiteral("drawer_navigation_multiaccount_type");
    static inline const QString CURRENT_NOTIFICATION_DISPLAY_OBJECT =
        QStringLiteral("CURRENT_NOTIFICATION_DISPLAY_OBJECT");
    static inline const QString ORDER_FOR_REPEAT = QStringLiteral("ORDER_FOR_REPEAT");
    static QString user_defaults_notification(int id);

    static inline const QString event_cart_change = QStringLiteral("event_cart_change");

    /// The share of a thrown list's speed that is left after a millisecond.
    static constexpr double decelerationRate = 0.992;
    /// Seconds between two slides of the news banner.
    static constexpr int newsTimerDelay = 3;
    static constexpr int maxLines_menuDescription = 3;
    static constexpr int LOADDING_LIST_ITEMS_AMOUNT = 50;

    // The build and its edition.
    static QString appId();
    static QString appVersion();
    /// The record of editions/ whose application id the device record holds; empty until it holds one.
    static QJsonObject edition();
    /// Lets a test play another edition. A key that the record lacks has its default.
    static void setEdition(const QJsonObject &edition);
    /// The device record hands over its application id, by which the edition is looked up.
    static void setDeviceAppId(const QString &appId);

    /// The default API address: the edition's, unless `setApiUrl` replaced it. The edition's other addresses may be
    /// relative to it, and come back absolute with their placeholders intact.
    static QString API_URL();
    static void setApiUrl(const QString &url);
    static QString API_DEV_URL();
    /// Holds `patern_owner_id`.
    static QString EULA_URL();
    /// Holds "{z}", "{x}" and "{y}".
    static QString mapTileUrl();
    /// The hosts of the links that show a point on a map outside the app.
    static QString webMapsHost();
    static QString iosMapsHost();

    static int holder();
    static QString categoryHorizontalAlign();
    static bool isEnabledPriceFrom();
    /// Matches what is removed from a product's description.
    static QRegularExpression menuProductDescriptionStringFilter();
    static bool orderCourierSavePhoneNumberFromProfile();
    static bool isEnabledIntercom();
    /// x is the longitude, y the latitude.
    static std::optional<QPointF> getAppMapCenterPoint();
    static QString facebookAppId();
    /// What precedes the application id in the address of its store page.
    static QString storePrefix();

    static QString phonePrompt();
    static int maxCount_phoneWithMask();
    static constexpr int minCount_phone = 10;
    static constexpr int maxCount_phone = 14;

    /// The courier lead time in milliseconds.
    static qint64 getDeliveryOrderTime(int ownerId);
    /// The pick-up lead time in milliseconds.
    static qint64 getSelfDeliveryOrderTime(int ownerId);
    static constexpr int getAdditionalOrderTimeMins() { return 5; }

    /// Takes the display settings below from the `settings` of the start-up reply.
    static void setDisplaySettings(const QJsonObject &settings);
    static bool category_hide_title();
    static double category_image_aspect_ratio();
    static QString category_image_type();
    /// Holds `pattern_id`.
    static QString category_image_url();
    static MImage places_header();
    static bool product_list_hide_desc();
};
