#pragma once

#include <QList>
#include <QString>

struct MAddress;

/// The rules of the courier form and of the pick-up form: what they fill in, what a choice entails, and what keeps an
/// order from going on. Every value lives in `CurrentOrder`.
class OrderForm {
public:
    enum class Field {
        Name,
        Phone,
        City,
        Street,
        House,
        Entrance,
        Floor,
        Flat,
        Intercom,
        Structure,
        Point,
        Date,
        Time,
        Persons,
        Comment,
        DiscontCard,
        PromoCode,
    };

    /// Both fill only what is empty; the courier form also clears a city without courier delivery. The address and the
    /// point stay as they are.
    static void applyCourierDefaults();
    static void applyPickUpDefaults();

    static QList<int> courierCityIds();
    /// The edition wants the phone number of the profile, and there is one.
    static bool isPhoneLocked();

    /// Stores what the guest typed into a field.
    static void setText(Field field, const QString &text);
    /// False when it is the order's city already. Another city drops the point and a street of the list.
    static bool chooseCity(int cityId);
    static void chooseAddress(const MAddress &address);

    /// The fields that are missing or wrong, in the order of the form. For a courier order without a city that is the
    /// city alone. A pick-up time that the form has not set yet is no fault: there is nothing to tell the guest.
    static QList<Field> courierFaults();
    static QList<Field> pickUpFaults();
    /// The translation key of what the guest is told about a fault.
    static QString messageKey(Field fault);
};
