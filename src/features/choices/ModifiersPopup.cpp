/*
 * Binds the common sheet to a product whose variant is settled, so that only modifier amounts are
 * open.
 */
#include "features/choices/ModifiersPopup.h"

#include "features/choices/ChoiceDp.h"
#include "features/choices/ModifiersDp.h"

ModifiersPopup::ModifiersPopup(const MProduct &product, int)
    : ChoiceSheet(Screens::POPUP_MODIFIERS, ProductChoice::withoutVariants(product), ModifiersDp::rows)
{
}

ProductAddRow ModifiersPopup::bar() const
{
    return ChoiceDp::addRow(choice().selected());
}

void ModifiersPopup::add()
{
    // On false the sheet stays open, and `confirmModifiers` has already shown the toast.
    if (choice().confirmModifiers())
        finish(Operations::APPLY, QVariant::fromValue(choice().selected()), 1);
}

ListSize ModifiersPopup::updateListSize() const
{
    return ModifiersDp::updateListSize(rowList(), stageHeight());
}
