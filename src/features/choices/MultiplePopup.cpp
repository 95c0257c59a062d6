/*
 * Binds the common sheet to the choice between a product's variants.
 */
#include "features/choices/MultiplePopup.h"

#include "features/choices/MultipleDp.h"

MultiplePopup::MultiplePopup(const MProduct &product)
    : ChoiceSheet(Screens::POPUP_MULTIPLE, ProductChoice(product), MultipleDp::rows)
{
}

ProductAddRow MultiplePopup::bar() const
{
    return MultipleDp::addRow(choice());
}

void MultiplePopup::add()
{
    // Hands over the record from `variants()` and not the working copy `selected()`, whose
    // modifier amounts have been reset.
    if (choice().confirmVariant())
        finish(Operations::APPLY, QVariant::fromValue(choice().variants().at(choice().variantPosition())));
}

ListSize MultiplePopup::updateListSize() const
{
    return MultipleDp::updateListSize(choice(), stageHeight());
}
