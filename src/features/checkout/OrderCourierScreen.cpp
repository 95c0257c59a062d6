#include "features/checkout/OrderCourierScreen.h"

#include "api/ApiRequests.h"
#include "domain/account/User.h"
#include "domain/order/CurrentOrder.h"
#include "domain/order/OrderTime.h"
#include "features/checkout/OrderCourierDp.h"
#include "features/checkout/OrderCourierHandler.h"

using Field = OrderForm::Field;

OrderCourierScreen::OrderCourierScreen() : OrderFormScreen(Screens::ORDER_COURIER, "SCREEN_ORDER_COURIER_TITLE") {}

void OrderCourierScreen::update()
{
    rows()->setRows(OrderCourierDp::rows(m_showsErrors ? OrderForm::courierFaults() : QList<Field>()));
}

void OrderCourierScreen::commitData()
{
    OrderForm::applyCourierDefaults();
    update();
}

void OrderCourierScreen::perform(const CustomEvent &event)
{
    OrderCourierHandler::perform(*this, event);
}

void OrderCourierScreen::checkCurrentData()
{
    if (const QList<Field> faults = OrderForm::courierFaults(); !faults.isEmpty()) {
        m_showsErrors = !faults.contains(Field::City);
        // A refused time that has passed moves up to the earliest, so the guest sees what the order holds now.
        if (faults.contains(Field::Time))
            OrderTime::keepAhead();
        update();
        refuse(faults.size() > 1 ? "TOAST_ORDER_FILL_INPUT_ERRORS" : OrderForm::messageKey(faults.first()),
               faults.first());
        return;
    }
    if (User::isDeliveryAsap())
        CurrentOrder::setDeliveryTimeDate(std::nullopt);
    ApiRequests::geocode("ORDER");
}
