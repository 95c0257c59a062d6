#include "features/product/PresentScreen.h"

#include "domain/cart/CartManager.h"
#include "domain/catalogue/ProductsManager.h"

PresentScreen::PresentScreen() : PagerScreen(Screens::PRESENT)
{
    setTitleKey("SCREEN_PRESENTS_TITLE");
}

void PresentScreen::add(ProductChoice &choice)
{
    CartManager::shared().add(choice.selected(), {}, 1);
}

QList<int> PresentScreen::productIds() const
{
    QList<int> ids;
    for (const MProduct &present : ProductsManager::shared().presents())
        ids.append(present.id);
    return ids;
}

ProductChoice PresentScreen::firstChoice(const MProduct &product) const
{
    MProduct plain = product;
    plain.modifiers.clear();
    return ProductChoice::withoutVariants(std::move(plain));
}
