/*
 * Turns a choice into the rows of the modifiers sheet and adds up their heights.
 */
#include "features/choices/ModifiersDp.h"

#include "core/LocalesManager.h"
#include "features/choices/ChoiceRows.h"
#include "features/choices/ProductChoice.h"

Rows ModifiersDp::rows(const ProductChoice &choice)
{
    Rows rows{ChoiceDp::sheetTitleRow(CELLID_title, translate(choice.product().name))};
    rows += ChoiceDp::modifierRows(choice.selected());
    return rows;
}

ListSize ModifiersDp::updateListSize(const Rows &rows, double stageHeight)
{
    int content = 0;
    // Comes on top of one more title height: a title, a group and two modifiers count 60 + 60 + 40
    // + 100 = 260.
    for (const Row &row : rows)
        content += row.type == CELLID_title ? HCell_title : row.type == CELLID_group ? HCell_group : HCell_simple;
    return ChoiceDp::listSize(HCell_title + content, stageHeight);
}
