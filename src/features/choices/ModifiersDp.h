#pragma once

#include "features/choices/ChoiceDp.h"
#include "ui/lists/RowModel.h"

class ProductChoice;

/// Makes the rows of the modifiers sheet: the product's whole name over its modifiers.
class ModifiersDp {
public:
    static constexpr auto CELLID_title = "ModifiersTitleRenderer";
    static constexpr auto CELLID_group = "ModifierGroupRenderer";
    /// The heights that the sheet counts for its rows.
    static constexpr int HCell_title = 60;
    static constexpr int HCell_group = 40;
    static constexpr int HCell_simple = 50;

    static Rows rows(const ProductChoice &choice);
    /// The counted height of the list of `rows` on a stage of `stageHeight`, and whether it scrolls.
    static ListSize updateListSize(const Rows &rows, double stageHeight);
};
