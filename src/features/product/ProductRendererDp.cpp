#include "features/product/ProductRendererDp.h"

#include "domain/catalogue/ImagesManager.h"
#include "features/choices/ChoiceDp.h"
#include "features/choices/ProductChoice.h"

namespace {

constexpr double kUnknownHeightRatio = 0.4;

ProductImageRow imageRow(const MProduct &product)
{
    const MImage standard = ImagesManager::shared().getItem(product.standard);
    return {.preview = ImagesManager::shared().getItem(product.preview).source,
            .standard = standard.source,
            .heightRatio = standard.heightRatio(kUnknownHeightRatio)};
}

} // namespace

Rows ProductRendererDp::rows(const ProductChoice &choice)
{
    const MProduct &product = choice.product();
    const MProduct &selected = choice.selected();

    Rows rows{imageRow(product), ProductTitleRow{ChoiceDp::title(product)}};
    rows += ChoiceDp::variantRows(choice);
    rows += ChoiceDp::modifierRows(selected);
    rows.append(ProductDescriptionRow{ChoiceDp::description(product)});
    if (selected.weight > 0 || selected.carbs > 0 || selected.fats > 0 || selected.fibers > 0)
        rows.append(ChoiceDp::valuesRow(selected));
    return rows;
}
