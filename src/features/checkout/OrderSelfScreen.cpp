#include "features/checkout/OrderSelfScreen.h"

#include "api/ApiRequests.h"
#include "features/checkout/OrderSelfDp.h"
#include "features/checkout/OrderSelfHandler.h"

OrderSelfScreen::OrderSelfScreen() : OrderFormScreen(Screens::ORDER_SELF, "SCREEN_ORDER_SELF_TITLE") {}

void OrderSelfScreen::update()
{
    rows()->setRows(OrderSelfDp::rows());
}

void OrderSelfScreen::commitData()
{
    OrderForm::applyPickUpDefaults();
    update();
}

void OrderSelfScreen::perform(const CustomEvent &event)
{
    OrderSelfHandler::perform(*this, event);
}

void OrderSelfScreen::checkCurrentData()
{
    if (const QList<OrderForm::Field> faults = OrderForm::pickUpFaults(); !faults.isEmpty())
        refuse(OrderForm::messageKey(faults.first()), faults.first());
    else
        ApiRequests::createCheck(true);
}
