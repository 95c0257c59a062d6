#include "features/choices/ModifiersPopup.h"

#include "features/choices/ChoiceDp.h"

ModifiersPopup::ModifiersPopup(const MProduct &product, int)
    : ChoiceSheet(Screens::POPUP_MODIFIERS, ProductChoice::withoutVariants(product),
                  [](const ProductChoice &choice) { return ChoiceDp::modifierRows(choice.selected()); })
{
}

void ModifiersPopup::add()
{
    if (choice().confirmModifiers())
        finish(Operations::APPLY, QVariant::fromValue(choice().selected()), 1);
}
