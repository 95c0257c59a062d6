/*
 * Does what both order forms do alike: sets the title and the bar, and on a confirm saves before
 * it checks.
 */
#include "features/checkout/OrderFormScreen.h"

#include "domain/account/App.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/CurrenciesManager.h"

OrderFormScreen::OrderFormScreen(Screens::Id id, const QString &titleKey, double spaceBelowRows)
    : ListScreen(id, "Checkout/OrderFormView", VerticalLayoutBuilder().setPaddingBottom(spaceBelowRows).build())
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
    // Comes first, so the storage is written even when the check then refuses the order.
    App::writeToStorage();
    checkCurrentData();
}
