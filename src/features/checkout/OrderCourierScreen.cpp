#include "features/checkout/OrderCourierScreen.h"

#include "api/ApiRequests.h"
#include "core/LocalesManager.h"
#include "domain/account/User.h"
#include "domain/order/CurrentOrder.h"
#include "features/checkout/OrderCourierDp.h"
#include "features/checkout/OrderCourierHandler.h"
#include "features/checkout/OrderFormHandler.h"
#include "ui/popups/Toast.h"

#include <QSet>

using Field = OrderForm::Field;

// No figure is given here: the form's end keeps the pick-up form's 16 points from the bar.
OrderCourierScreen::OrderCourierScreen() : OrderFormScreen(Screens::ORDER_COURIER, "SCREEN_ORDER_COURIER_TITLE", 16) {}

void OrderCourierScreen::update()
{
    // A mark goes once its input is right; only a confirm sets one.
    m_marked.removeIf([faults = OrderCourierDp::invalidFields()](Field field) { return !faults.contains(field); });
    rows()->setRows(OrderCourierDp::rows(m_marked));
}

void OrderCourierScreen::commitData()
{
    OrderForm::applyCourierDefaults();
    setBarData();
    update();
}

void OrderCourierScreen::perform(const CustomEvent &event)
{
    OrderCourierHandler::perform(*this, event);
}

void OrderCourierScreen::checkCurrentData()
{
    if (CurrentOrder::city().id == 0)
        return OrderFormHandler::askFor(Field::City);
    const QList<Field> faults = OrderForm::courierFaults();
    if (!faults.isEmpty())
        Toast::showToast(
            translate(faults.size() > 1 ? "TOAST_ORDER_FILL_INPUT_ERRORS" : OrderForm::messageKey(faults.first())));
    showErrors();
    if (!faults.isEmpty())
        return;
    if (User::isDeliveryAsap())
        CurrentOrder::setDeliveryTimeDate(std::nullopt);
    ApiRequests::geocode("ORDER");
}

void OrderCourierScreen::showErrors()
{
    // Before the first fill there is no input to mark.
    if (!isBuilt())
        return;
    m_marked = OrderCourierDp::invalidFields();
    // A list makes rows only near its view, and a row that is not there has no input to mark.
    QSet<QString> shown;
    for (const int at : rows()->shownRows())
        shown.insert(rows()->rows().at(at).type);
    m_marked.removeIf([&shown](Field field) { return !shown.contains(OrderCourierDp::rowOf(field)); });
    update();
}
