/*
 * Connects the pager to a product's section: initialize finds the section from the tapped id, and
 * the other methods pass the choice on to the renderer and the handler.
 */
#include "features/product/ProductScreen.h"

#include "domain/catalogue/ProductsManager.h"
#include "features/product/ProductRendererDp.h"
#include "features/product/ProductScreenHandler.h"

void ProductScreen::initialize()
{
    // pages reads m_section, so it has to be set before the pages are listed.
    m_section = CategoriesManager::shared().getItem(ProductsManager::shared().getProduct(data().toInt()).parentId);
    setTitleKey(m_section.name);
}

void ProductScreen::add(ProductChoice &choice)
{
    ProductScreenHandler::perform(choice);
}

Rows ProductScreen::pageRows(const ProductChoice &choice) const
{
    return ProductRendererDp::rows(choice);
}

ProductAddRow ProductScreen::pageBar(const ProductChoice &choice) const
{
    return ProductRendererDp::addRow(choice);
}
