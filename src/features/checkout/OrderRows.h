/*
 * Holds the values behind the rows of the order forms, in a shape that QML can read. The Dp
 * classes fill them from the order, and a row comes back as the item of an event, where the
 * handlers test its type to learn which row was used. Each type names its renderer in kType, which
 * the builder may replace for a single row. Rows compare by value, so two rows with the same
 * content are equal.
 */
#pragma once

#include "features/checkout/OrderInput.h"

#include <QObject>
#include <QtQml/qqml.h>

/// The heading of a section.
struct OrderTitleRow {
    Q_GADGET
    QML_VALUE_TYPE(orderTitleRow)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    static constexpr auto kType = "OrderCourierTitleRenderer";

    QString title;
    QString icon;

    // The defaulted comparison covers each member, so a member added later is compared too.
    bool operator==(const OrderTitleRow &) const = default;
};

// Both inputs share one row, so a change to either, be it the text or the error mark, makes the
// row unequal to the earlier one.
struct OrderPersonalRow {
    Q_GADGET
    QML_VALUE_TYPE(orderPersonalRow)
    Q_PROPERTY(OrderInput name MEMBER name)
    Q_PROPERTY(OrderInput phone MEMBER phone)

public:
    static constexpr auto kType = "OrderCourierPersonalRenderer";

    OrderInput name;
    OrderInput phone;

    bool operator==(const OrderPersonalRow &) const = default;
};

// The whole address is a single row of eight inputs, and a change to one of them changes the row.
struct OrderAddressRow {
    Q_GADGET
    QML_VALUE_TYPE(orderAddressRow)
    Q_PROPERTY(bool offersSavedAddresses MEMBER offersSavedAddresses)
    Q_PROPERTY(OrderInput city MEMBER city)
    Q_PROPERTY(OrderInput street MEMBER street)
    Q_PROPERTY(OrderInput house MEMBER house)
    Q_PROPERTY(OrderInput entrance MEMBER entrance)
    Q_PROPERTY(OrderInput floor MEMBER floor)
    Q_PROPERTY(OrderInput flat MEMBER flat)
    Q_PROPERTY(OrderInput intercom MEMBER intercom)
    Q_PROPERTY(OrderInput structure MEMBER structure)

public:
    static constexpr auto kType = "OrderCourierAddressRenderer";

    // Off unless the builder of the row turns it on.
    bool offersSavedAddresses = false;
    OrderInput city;
    OrderInput street;
    OrderInput house;
    OrderInput entrance;
    OrderInput floor;
    OrderInput flat;
    OrderInput intercom;
    OrderInput structure;

    bool operator==(const OrderAddressRow &) const = default;
};

// The type itself matters: the courier handler knows the switch by a SET event whose item converts
// to this row. That is why it cannot be merged with OrderSelfTimeRow.
struct OrderCourierTimeRow {
    Q_GADGET
    QML_VALUE_TYPE(orderCourierTimeRow)
    Q_PROPERTY(bool isAsap MEMBER isAsap)
    Q_PROPERTY(OrderInput date MEMBER date)
    Q_PROPERTY(OrderInput time MEMBER time)

public:
    static constexpr auto kType = "OrderCourierTimeRenderer";

    bool isAsap = true;
    OrderInput date;
    OrderInput time;

    bool operator==(const OrderCourierTimeRow &) const = default;
};

// The pick-up form's place: a city, and a point within it.
struct OrderPointRow {
    Q_GADGET
    QML_VALUE_TYPE(orderPointRow)
    Q_PROPERTY(OrderInput city MEMBER city)
    Q_PROPERTY(OrderInput point MEMBER point)

public:
    static constexpr auto kType = "OrderSelfPointRenderer";

    // Hidden unless there is more than one city to choose from.
    OrderInput city;
    OrderInput point;

    bool operator==(const OrderPointRow &) const = default;
};

// Has no switch, unlike the courier's time row. Both texts are empty until a point is chosen.
struct OrderSelfTimeRow {
    Q_GADGET
    QML_VALUE_TYPE(orderSelfTimeRow)
    Q_PROPERTY(OrderInput date MEMBER date)
    Q_PROPERTY(OrderInput time MEMBER time)

public:
    static constexpr auto kType = "OrderSelfTimeRenderer";

    OrderInput date;
    OrderInput time;

    bool operator==(const OrderSelfTimeRow &) const = default;
};

struct OrderPersonsRow {
    Q_GADGET
    QML_VALUE_TYPE(orderPersonsRow)
    Q_PROPERTY(OrderInput persons MEMBER persons)

public:
    static constexpr auto kType = "OrderCourierPersonsRenderer";

    // Chosen from a picker, not typed, so its text can be "10+".
    OrderInput persons;

    bool operator==(const OrderPersonsRow &) const = default;
};

/// The comment, the discount card or the promo code. Each has a renderer of its own.
struct OrderTextRow {
    Q_GADGET
    QML_VALUE_TYPE(orderTextRow)
    Q_PROPERTY(OrderInput input MEMBER input)

public:
    // OrderFormDp puts the renderer of the comment, the card or the promo code in place of this
    // one.
    static constexpr auto kType = "OrderCourierTextRenderer";

    OrderInput input;

    bool operator==(const OrderTextRow &) const = default;
};

// A SET event with this row as its item carries a bool, not the map that a text input sends.
struct OrderDeafRow {
    Q_GADGET
    QML_VALUE_TYPE(orderDeafRow)
    Q_PROPERTY(bool isOn MEMBER isOn)

public:
    static constexpr auto kType = "OrderCourierDeafRenderer";

    bool isOn = false;

    bool operator==(const OrderDeafRow &) const = default;
};

// Holds no data, so any two of these rows are equal.
struct OrderPolicyRow {
    Q_GADGET
    QML_VALUE_TYPE(orderPolicyRow)

public:
    static constexpr auto kType = "OrderCourierPolicyRenderer";

    bool operator==(const OrderPolicyRow &) const = default;
};
