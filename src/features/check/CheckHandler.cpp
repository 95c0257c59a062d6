#include "features/check/CheckHandler.h"

#include "api/ApiRequests.h"
#include "domain/order/CurrentCheckManager.h"
#include "domain/order/CurrentOrder.h"
#include "features/check/CheckScreen.h"
#include "ui/popups/PopupLayer.h"
#include "ui/web/BrowserScreen.h"

void CheckHandler::perform(CheckScreen &screen, const CustomEvent &event)
{
    switch (event.operation) {
    case Operations::APPLY:
        // From the send to the end of the order, a popup or another screen always covers the check. That stops a
        // finger, but a screen reader's press or a key that was already down could still send a second order.
        if (root().navigator().activeScreen() != &screen || PopupLayer::shared().hasModal())
            return;
        return onApply(screen);
    case Operations::PAY:
        return onPay(screen, event.value.toInt());
    case Operations::SHORTCHANGE:
        return onChange(screen, event.value.toString());
    case Operations::SET:
        // A touch on the input reports no text and starts the amount afresh, the input staying the chosen cell.
        return onTypedChange(screen, event.value.toString());
    case Operations::CONFIDENCE:
        return BrowserScreen::openPolicy();
    default:
        return;
    }
}

void CheckHandler::onApply(CheckScreen &screen)
{
    const std::optional<QJsonObject> order = CurrentCheckManager::shared().getOrderToCreate();
    if (!order)
        return;
    // Sent again, a bank order that was made but not paid would be made a second time; its payment goes on instead.
    // An order changed since (its lines, time or pay system) is another one, and is made.
    if (CurrentOrder::awaitsPayment() && *order == CurrentOrder::sentOrder())
        return screen.send(Operations::REPEAT_PAY);
    CurrentOrder::setSentOrder(*order);
    ApiRequests::createOrder(order);
}

void CheckHandler::onPay(CheckScreen &screen, int index)
{
    CurrentCheckManager &check = CurrentCheckManager::shared();
    check.setPaysystem(check.paysystems().value(index));
    screen.refresh();
}

void CheckHandler::onChange(CheckScreen &screen, const QString &text)
{
    CurrentCheckManager::shared().setShortchange(text);
    screen.refresh();
}

void CheckHandler::onTypedChange(CheckScreen &screen, const QString &text)
{
    CurrentCheckManager::shared().setShortchange(text);
    screen.showTypedChange(text);
}
