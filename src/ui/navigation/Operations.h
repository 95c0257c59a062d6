#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// What a guest can ask for: the `operation` of a `CustomEvent`.
namespace Operations {
Q_NAMESPACE
QML_ELEMENT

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

    // Menu, product and cart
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
};
Q_ENUM_NS(Operation)

} // namespace Operations
