#include "features/checkout/OrderFormScreen.h"

#include "domain/account/App.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "ui/popups/PopupLayer.h"

// Every row exists all the time, so that the keyboard's focus survives scrolling and can move to the next input.
OrderFormScreen::OrderFormScreen(Screens::Id id, const QString &titleKey)
    : ListScreen(id, "Checkout/OrderFormView",
                 VerticalLayoutBuilder().setPaddingBottom(16).useVirtualLayout(false).build())
{
    setTitleKey(titleKey);
    setBarData();
    fillLate();
}

void OrderFormScreen::setBarData()
{
    m_cartPrice = CurrenciesManager::shared().getPriceString(CartManager::shared().price());
    emit barChanged();
}

void OrderFormScreen::confirm_onEvent()
{
    // Under the busy popup of an earlier confirm, a key or a screen reader could send the address a second time and
    // open a second choice of its matches.
    if (PopupLayer::shared().hasModal())
        return;
    App::writeToStorage();
    checkCurrentData();
}
