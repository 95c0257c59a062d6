/*
 * Runs the pick-up form: a fill applies the defaults and builds the rows, and a confirm either
 * names a fault or asks for the check.
 */
#include "features/checkout/OrderSelfScreen.h"

#include "api/ApiRequests.h"
#include "core/LocalesManager.h"
#include "domain/order/OrderTime.h"
#include "features/checkout/OrderSelfDp.h"
#include "features/checkout/OrderSelfHandler.h"
#include "ui/popups/Toast.h"
#include "ui/theme/Sizes.h"

OrderSelfScreen::OrderSelfScreen()
    : OrderFormScreen(Screens::ORDER_SELF, "SCREEN_ORDER_SELF_TITLE", 16 + Sizes::bottom())
{
}

void OrderSelfScreen::update()
{
    rows()->setRows(OrderSelfDp::rows());
}

void OrderSelfScreen::commitData()
{
    // The defaults have to come before update(), which shows the order as it stands.
    OrderForm::applyPickUpDefaults();
    setBarData();
    update();
}

void OrderSelfScreen::perform(const CustomEvent &event)
{
    OrderSelfHandler::perform(*this, event);
}

void OrderSelfScreen::checkCurrentData()
{
    // Only the first fault is told, even when there are several; the courier form has a general
    // message for that case.
    if (const QList<OrderForm::Field> faults = OrderForm::pickUpFaults(); !faults.isEmpty())
        Toast::showToast(translate(OrderForm::messageKey(faults.first())));
    // The form's first fill sets the time; a tap before it has nothing to send and nothing to tell.
    else if (OrderTime::value())
        ApiRequests::createCheck(true);
}
