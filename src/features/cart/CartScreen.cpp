#include "features/cart/CartScreen.h"

#include "domain/cart/CartManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "features/cart/CartDp.h"
#include "features/cart/CartHandler.h"

CartScreen::CartScreen()
    : ListScreen(Screens::CART, "Cart/CartView", VerticalLayoutBuilder().setPaddingBottom(16).build())
{
    fillLate();
    setTitleKey("SCREEN_CART_TITLE");
}

QString CartScreen::total() const
{
    return CurrenciesManager::shared().getPriceString(CartManager::shared().price());
}

bool CartScreen::hasItems() const
{
    return CartManager::shared().amount() > 0;
}

bool CartScreen::canOrder() const
{
    return CartManager::shared().amountOfProducts() > 0;
}

void CartScreen::commitData()
{
    updateRows();
    m_isEmpty = rows()->count() == 0;
    emit committed();
}

void CartScreen::updateRows()
{
    // Lines at 0 keep their rows, so the guest who removes the last unit can still take it back.
    rows()->setRows(CartDp::rows());
    // Signing out drops the presents without a notification.
    emit cartChanged();
}

void CartScreen::perform(const CustomEvent &event)
{
    CartHandler::perform(event);
}
