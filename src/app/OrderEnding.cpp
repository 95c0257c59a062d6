/*
 * Gives the cash and bank payments a common ending: the accepted alert, then an empty cart and the
 * root screen. Callers show the alert before clearing CurrentOrder, since its text is read from
 * there.
 */
#include "app/OrderEnding.h"

#include "app/Alerts.h"
#include "core/LocalesManager.h"
#include "domain/cart/CartManager.h"
#include "domain/order/CurrentOrder.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/PopupLayer.h"

using namespace std::chrono_literals;

void OrderEnding::showAccepted(const QString &titleKey)
{
    createAlert(
        {.title = translate(titleKey), .text = CurrentOrder::message(), .buttons = {alertButton("ALERT_BUTTON_OK")}});
}

void OrderEnding::leaveCheckout()
{
    CartManager::shared().clear();
    BaseHandler::root().navigator().popToRootScreen(Transition::crossfade(1s));
}

bool OrderEnding::isCheckOpen()
{
    // A popup that is not modal does not count as covering the check.
    return BaseHandler::root().activeScreenId() == Screens::CHECK && !PopupLayer::shared().hasModal();
}
