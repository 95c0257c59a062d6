#pragma once

#include <QObject>

/// What a guest can ask for: the `operation` of a `CustomEvent`.
namespace Operations {
Q_NAMESPACE

enum Operation {
    NONE,

    // App bar, navigation and popups
    BACK,
    MENU,
    CART,
    HOME,
    APPLY,
    CANCEL,
    DESTROY,
    REPEAT,
    REPEAT_ORDER_FROM_HISTORY,
    RATING_POSITIVE,
    RATING_NEGATIVE,
    UPDATE,

    // Entries of the side drawer
    LOGIN,
    PROFILE,
    DELIVERY,
    CITY,
    POINT,
    LOCALE,
    SITE,
    CALL,
    EMAIL,
    SOCIALS_VK,
    SOCIALS_FB,
    SOCIALS_INSTAGRAM,
    SOCIALS_OK,
    FRANCHISE,
    APP,
    OPEN_CONFIDENCE_POLICY,
    PAY,
    RETURN,
    CONFIDENCE,
    FEEDBACK,
    RATING,
    OPEN,

    // Tabs of the main screen
    CATEGORY,
    NEWS,
    PRESENTS,
    BONUS,
    BIRTHDAY,
    SHARE,
    WHATSAPP,
    GALLERY,
    ADDRESS,
    /// Also the key under which the client store remembers to go on to the order after sign-in.
    ORDER_AFTER_LOGIN,

    // Menu, product and cart. REMOVE, MODIFIERS, MULTIPLE and SET carry a row's tap to the handler of its own list (a
    // saved address's delete, a choice's kind, an entry picked); they go no further.
    ADD,
    REMOVE,
    PRODUCT,
    PRESENT,
    CLEAR,
    MODIFIERS,
    MULTIPLE,

    // Forms
    SET,
    SAVE,
    STREET,
    DATE,
    TIME,
    PERSONS,
    ORDER,

    // Check and payment
    SHORTCHANGE,
    PAY_BY_MONEY,
    REPEAT_PAY,
    CANCEL_ORDER,

    // Sign-in and profile
    PIN,
    LOGOUT,

    // Held for the server's and the screens' vocabulary, but sent and handled by nothing
    AREA,
    CARD,
    COMPLICATED,
    DATA_ERROR,
    GET_SETTINGS,
    GET_TRANSACTIONS,
    GRANT,
    INVITE,
    JOIN_GROUP,
    MEMORY_CRITICAL_ERROR,
    MSQL,
    ORDERS,
    PUSH_DATA_TO_SCREEN,
    SAVE_SCREEN_STATE,
};
Q_ENUM_NS(Operation)

/// The token, such as "APPLY", "menu" or "FB".
QString text(Operation operation);

} // namespace Operations
