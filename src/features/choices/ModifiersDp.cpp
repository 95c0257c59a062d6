#include "features/choices/ModifiersDp.h"

#include "core/LocalesManager.h"
#include "features/choices/ChoiceDp.h"
#include "features/choices/ProductChoice.h"

Rows ModifiersDp::rows(const ProductChoice &choice)
{
    Rows rows{ChoiceDp::sheetTitleRow("ModifiersTitleRenderer", translate(choice.product().name))};
    rows += ChoiceDp::modifierRows(choice.selected());
    return rows;
}
