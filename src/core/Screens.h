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
    MAIN_LOYALTY_PLUS,
    MAIN_LOYALTY_PRESENTS,
    MAIN_LOYALTY_HISTORY,
    MAIN_LOYALTY_INFO,
    PROFILE_INFO,
    PROFILE_ORDERS,
    PROFILE_ADDRESSES,

    // Drawers, popups and other overlays
    DRAWER_NAVIGATION,
    DRAWER_SEARCH,
    POPUP_ALERT,
    POPUP_BIRTHDAY,
    POPUP_BONUS,
    POPUP_COMPLICATED_PRODUCT,
    POPUP_DATE,
    POPUP_GALLERY,
    POPUP_GEOCODE_MANY_RESULTS,
    POPUP_GEOCODE_NO_RESULTS,
    POPUP_INFO,
    POPUP_INPUT,
    POPUP_MODIFIERS,
    POPUP_MULTIPLE,
    POPUP_ORDER_REVIEW,
    POPUP_START_NOTIFICATIONS,
    POPUP_UPDATE_BLOCKER,
    POPUP_RATE_APP,
    BUSY_LOADER,
    TOAST,

    // The modes of the browser screen. Only the one that watches a bank page is in use.
    SCREEN_TYPE_PAY,
    SCREEN_TYPE_ORDER,
    SCREEN_TYPE_LOYALTY,
};
Q_ENUM_NS(Id)

/// The id's text, such as "aboutAppScreen", "searchDrawer" or "screenTypePay".
QString text(Id id);

} // namespace Screens
