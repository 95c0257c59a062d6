#pragma once

#include "support/journey/Guest.h"

/// The guest's steps through the courier form and the pick-up form of the demo restaurant.
class OrderForms {
public:
    static inline const QString kName = "Mara Lind";
    static inline const QString kPhone = "75550107788";

    static inline const Target kNameInput = Target::key("FRAGMENT_ORDER_PERSONAL_PANEL_INPUT_PROMPT_NAME");
    static inline const Target kPhoneInput = Target::key("FRAGMENT_PROFILE_INFO_PANEL_INPUT_PROMPT_PHONE");
    static inline const Target kCityInput = Target::key("FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_CITY_PROMPT");
    static inline const Target kStreetInput = Target::key("FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_STREET_PROMPT");
    static inline const Target kHouseInput = Target::key("FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_HOUSE_PROMPT");
    static inline const Target kPointInput = Target::key("SCREEN_ORDER_SELF_POINT_CHOICE_TITLE");

    explicit OrderForms(Guest &guest) : m_guest(guest) {}

    /// From any screen through the cart to the form of a delivery type. An empty cart gets two portions of dish 105.
    void open(int deliveryType);

    void fillContact();
    void chooseCity(int id);
    void choosePoint(int id);
    /// The contact, and that house in Amber Street, Tallinn.
    void fillCourier(const QString &house = "12");
    /// The contact, and the point in Tallinn that is always open.
    void fillPickUp();
    void confirm();

    /// All the way from any screen to the check.
    void reachCheckByCourier();
    void reachCheckByPickUp();

private:
    void openCart();
    void choose(const Target &input, const QString &nameKey);

    Guest &m_guest;
};
