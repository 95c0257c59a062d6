#include "features/product/ProductScreen.h"

#include "domain/cart/CartManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "features/menu/MenuHandler.h"

void ProductScreen::initialize()
{
    m_section = CategoriesManager::shared().getItem(ProductsManager::shared().getProduct(data().toInt()).parentId);
    setTitleKey(m_section.name);
}

void ProductScreen::add(ProductChoice &choice)
{
    if (choice.selected().isComplicated) {
        MenuHandler::addToCart(choice.selected());
    } else if (choice.confirmVariant() && choice.confirmModifiers()) {
        CartManager::shared().add(choice.selected(), choice.addedModifiers(), 1);
        choice.resetModifiers();
    }
}
