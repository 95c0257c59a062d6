#include "features/choices/MultiplePopup.h"

#include "features/choices/ChoiceDp.h"

namespace {

Rows rowsOf(const ProductChoice &choice)
{
    Rows rows = ChoiceDp::variantRows(choice);
    // The product decides and not the variant, so the sheet keeps its height while the guest compares.
    const MProduct &product = choice.product();
    if (product.weight > 0 || product.fats > 0 || product.energy > 0 || product.fibers > 0)
        rows.append(ChoiceDp::valuesRow(choice.selected()));
    return rows;
}

} // namespace

MultiplePopup::MultiplePopup(const MProduct &product)
    : ChoiceSheet(Screens::POPUP_MULTIPLE, ProductChoice(product), rowsOf)
{
}

void MultiplePopup::add()
{
    if (choice().confirmVariant())
        finish(Operations::APPLY, QVariant::fromValue(choice().variants().at(choice().variantPosition())));
}
