/*
 * Fills the pager with presents by handing each step to a present-specific helper. The choice made
 * in firstChoice comes back to pageRows, pageBar and add, but the rows look the product up again
 * by its id.
 */
#include "features/product/PresentScreen.h"

#include "domain/catalogue/ProductsManager.h"
#include "features/product/PresentDp.h"
#include "features/product/PresentRendererDp.h"
#include "features/product/PresentScreenHandler.h"

PresentScreen::PresentScreen() : PagerScreen(Screens::PRESENT)
{
    setTitleKey("SCREEN_PRESENTS_TITLE");
}

void PresentScreen::add(ProductChoice &choice)
{
    PresentScreenHandler::perform(choice);
}

Rows PresentScreen::pageRows(const ProductChoice &choice) const
{
    // The choice's copy has lost its variants, which decide how the title reads.
    return PresentRendererDp::rows(ProductsManager::shared().getProduct(choice.product().id));
}

ProductAddRow PresentScreen::pageBar(const ProductChoice &choice) const
{
    return PresentRendererDp::addRow(choice.product());
}

PagerPages PresentScreen::pages(int tapped) const
{
    return PresentDp::pages(tapped);
}

ProductChoice PresentScreen::firstChoice(const MProduct &product) const
{
    // The modifiers are cleared on a copy, so the catalogue's own product keeps them.
    MProduct plain = product;
    plain.modifiers.clear();
    return ProductChoice::withoutVariants(std::move(plain));
}
