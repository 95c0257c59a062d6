#pragma once

#include <QObject>
#include <QString>

/// Who can be on screen: the ids of the navigator, and the `screen` of a `CustomEvent`.
namespace Screens {
Q_NAMESPACE

enum Id {
    NONE,

    // Stacked screens
    ABOUT_APP,
    BROWSER,
    FEEDBACK,
    CART,
    CHECK,
    DELIVERY,
    DELIVERY_POINT,
    LANGUAGE,
    LOAD,
    LOGIN1,
    LOGIN2,
    MAIN,
    MENU,
    NEWS,
    ORDER_COURIER,
    ORDER_DETAILS,
    ORDER_SELF,
    PLACES,
    PRESENT,
    PRESENTS,
    PROFILE,
    PRODUCT,
    STEP_ADD,

    // The app bar of any stacked screen
    BASE,

    // Tabs
    MAIN_HOME,
    MAIN_ABOUT,
    MAIN_NEWS,
    MAIN_LOYALTY,
    PROFILE_INFO,
    PROFILE_ORDERS,
    PROFILE_ADDRESSES,

    // Drawers, popups and other overlays
    DRAWER_NAVIGATION,
    DRAWER_SEARCH,
    POPUP_ALERT,
    POPUP_BONUS,
    POPUP_CART_ADD,
    POPUP_COMPLICATED_PRODUCT,
    POPUP_DATE,
    POPUP_GALLERY,
    POPUP_GEOCODE_MANY_RESULTS,
    POPUP_INFO,
    POPUP_INPUT,
    POPUP_MODIFIERS,
    POPUP_MULTIPLE,
    POPUP_NOTIFICATION,
    POPUP_ORDER_REVIEW,
    POPUP_SECRET,
    POPUP_START_NOTIFICATIONS,
    POPUP_UPDATE_BLOCKER,
    POPUP_RATE_APP,
    BUSY_LOADER,
    TOAST,

    // The mode of the browser screen that watches a bank page
    SCREEN_TYPE_PAY,
};
Q_ENUM_NS(Id)

/// The id as logs spell it, such as "aboutAppScreen" or "searchDrawer".
QString text(Id id);

} // namespace Screens
