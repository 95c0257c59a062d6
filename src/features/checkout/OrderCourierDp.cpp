/*
 * Builds the courier's order form from the current order and the settings, and tells which fields
 * still have faults. The address and the time are made here as two panels, and OrderFormDp puts
 * them into the whole form. The fields to mark come from the caller, so building the rows does not
 * check anything by itself. The faults are found by invalidFields, and rowOf tells which row holds
 * a given field.
 */
#include "features/checkout/OrderCourierDp.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "domain/account/AuthManager.h"
#include "domain/account/User.h"
#include "domain/catalogue/AddressManager.h"
#include "domain/catalogue/SettingsManager.h"
#include "domain/order/CurrentOrder.h"
#include "features/checkout/OrderFormDp.h"
#include "features/checkout/OrderRows.h"

using Field = OrderForm::Field;

namespace {

OrderInput streetInput()
{
    const MStreet street = CurrentOrder::street();
    // The input gets the STREET operation only where the city has listed streets; elsewhere it has
    // none.
    const bool isListed = AddressManager::shared().isEnabledStreetsInCity(CurrentOrder::city().id);
    // A typed name is no key: it must not turn into another text under the guest's fingers.
    return OrderFormDp::input(Field::Street, "FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_STREET_PROMPT",
                              street.id != 0 ? translateOrKeep(street.name) : street.name,
                              isListed ? Operations::STREET : Operations::NONE);
}

// A part that is switched off is still built with its text and merely hidden.
OrderInput addressPart(Field field, const QString &captionKey, const QString &text, bool isShown)
{
    OrderInput input = OrderFormDp::input(field, captionKey, text);
    input.isShown = isShown;
    return input;
}

// Both the address row and invalidFields take the city from here, so what is shown and what is
// checked agree.
OrderInput courierCityInput()
{
    return OrderFormDp::cityInput(OrderForm::courierCityIds().size() > 1);
}

OrderAddressRow addressRow(const QList<Field> &marked)
{
    const SettingsManager &settings = SettingsManager::shared();
    // Saved addresses are offered only if sign-in is enabled, the guest is signed in and listed
    // streets are not in use.
    OrderAddressRow row{
        .offersSavedAddresses =
            settings.isEnabledAuth && AuthManager::shared().isAuthed() && !AddressManager::shared().isEnabledStreets(),
        .city = courierCityInput(),
        .street = streetInput(),
        .house = addressPart(Field::House, "FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_HOUSE_PROMPT", CurrentOrder::house(),
                             settings.isEnabledOrderHouse),
        .entrance = addressPart(Field::Entrance, "FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_ENTRANCE_PROMPT",
                                CurrentOrder::entrance(), settings.isEnabledOrderEntrance),
        .floor = addressPart(Field::Floor, "FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_FLOOR_PROMPT", CurrentOrder::floor(),
                             settings.isEnabledOrderFloor),
        .flat = addressPart(Field::Flat, "FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_FLAT_PROMPT", CurrentOrder::flat(),
                            settings.isEnabledOrderFlat),
        .intercom = addressPart(Field::Intercom, "fragment_order_address_panel_input_intercom_prompt",
                                CurrentOrder::intercom(), Config::isEnabledIntercom()),
        .structure = addressPart(Field::Structure, "fragment_order_address_panel_input_struct_prompt",
                                 CurrentOrder::structure(), settings.isEnabledOrderStruct),
    };
    row.entrance.isNumeric = true;
    // Just these four can show an error in this row; a mark on the entrance, floor, intercom or
    // structure changes nothing here.
    for (OrderInput *input : {&row.city, &row.street, &row.house, &row.flat})
        input->hasError = marked.contains(static_cast<Field>(input->field));
    return row;
}

OrderCourierTimeRow timeRow()
{
    const std::optional<QDateTime> moment = CurrentOrder::deliveryTimeDate();
    OrderCourierTimeRow row{User::isDeliveryAsap(), OrderFormDp::dateInput(moment, "EE, d MMMM"),
                            OrderFormDp::timeInput(moment)};
    // Date and time are filled in either way and hidden for a delivery as soon as possible.
    row.date.isShown = !row.isAsap;
    row.time.isShown = !row.isAsap;
    return row;
}

} // namespace

Rows OrderCourierDp::rows(const QList<Field> &marked)
{
    return OrderFormDp::rows({"FRAGMENT_ORDER_ADDRESS_PANEL_TITLE", addressRow(marked)},
                             {"FRAGMENT_ORDER_COURIER_TIME_TITLE", timeRow()}, marked);
}

QList<Field> OrderCourierDp::invalidFields()
{
    QList<Field> fields = OrderForm::courierFaults();
    const OrderInput city = courierCityInput();
    // Adds an empty city to the faults if its input is shown, and not twice. With Street as the
    // only fault and such a city, the result is Street, City.
    if (city.isShown && city.text.isEmpty() && !fields.contains(Field::City))
        fields.append(Field::City);
    return fields;
}

QString OrderCourierDp::rowOf(Field field)
{
    switch (field) {
    case Field::Name:
    case Field::Phone:
        return QString::fromLatin1(OrderPersonalRow::kType);
    case Field::Time:
        return QString::fromLatin1(OrderCourierTimeRow::kType);
    // Every field not named above counts as part of the address, so a new field of another row
    // needs its own case.
    default:
        return QString::fromLatin1(OrderAddressRow::kType);
    }
}
