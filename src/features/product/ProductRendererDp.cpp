/*
 * Turns a choice into the rows of its page, top to bottom, and into the price for the add bar.
 * Everything is read from the choice, so calling it again after a change gives the new state.
 */
#include "features/product/ProductRendererDp.h"

#include "features/choices/ChoiceDp.h"
#include "features/choices/ProductChoice.h"

Rows ProductRendererDp::rows(const ProductChoice &choice)
{
    const MProduct &product = choice.product();
    const MProduct &selected = choice.selected();

    Rows rows{ChoiceDp::imageRow(product), ProductTitleRow{ChoiceDp::title(product)}};
    rows += ChoiceDp::variantRows(choice);
    // These come from the selected variant, so another variant can bring other modifiers.
    rows += ChoiceDp::modifierRows(selected);
    rows.append(ProductDescriptionRow{ChoiceDp::description(product)});
    if (selected.weight > 0 || selected.carbs > 0 || selected.fats > 0 || selected.fibers > 0)
        rows.append(ChoiceDp::valuesRow(selected));
    // The strip of properties stays out: the catalogue gives its cells nothing to show.
    return rows;
}

ProductAddRow ProductRendererDp::addRow(const ProductChoice &choice)
{
    return ChoiceDp::addRow(choice.selected());
}
