#include "features/checkout/OrderFormScreen.h"

#include "core/LocalesManager.h"
#include "domain/account/App.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "features/checkout/OrderFormDp.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/Toast.h"

// Every row exists all the time, so that the keyboard's focus survives scrolling and can move to the next input.
OrderFormScreen::OrderFormScreen(Screens::Id id, const QString &titleKey)
    : ListScreen(id, "Checkout/OrderFormView",
                 VerticalLayoutBuilder().setPaddingBottom(16).useVirtualLayout(false).build())
{
    setTitleKey(titleKey);
    fillLate();
}

QString OrderFormScreen::cartPrice() const
{
    return CurrenciesManager::shared().getPriceString(CartManager::shared().price());
}

void OrderFormScreen::confirm_onEvent()
{
    // The modal popup is the busy one of an earlier tap.
    if (!isBuilt() || BaseHandler::root().isTransitionActive() || PopupLayer::shared().hasModal())
        return;
    App::writeToStorage();
    checkCurrentData();
}

void OrderFormScreen::refuse(const QString &messageKey, OrderForm::Field field)
{
    Toast::showToast(translate(messageKey));
    rows()->scrollToRow(rows()->indexOfKey(OrderFormDp::sectionOf(field)));
}
