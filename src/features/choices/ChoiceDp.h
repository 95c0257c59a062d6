#pragma once

#include "features/choices/PageRows.h"
#include "ui/lists/RowModel.h"

class ProductChoice;
struct MProduct;

/// The height of a sheet's list, in points.
struct ListSize {
    int height = 0;
    bool scrolls = false;
};

/// Makes the rows that the product page and the two sheets have in common.
class ChoiceDp {
public:
    /// The name; of a product with variants, only the part that they share.
    static QString title(const MProduct &product);
    static QString description(const MProduct &product);
    /// The first row of a sheet, drawn by `renderer`.
    static Row sheetTitleRow(const char *renderer, const QString &name);
    static ProductImageRow imageRow(const MProduct &product);
    /// The caption and one row per variant; nothing without variants.
    static Rows variantRows(const ProductChoice &choice);
    static Rows modifierRows(const MProduct &selected);
    static ProductValuesRow valuesRow(const MProduct &product);
    /// What the cart will ask for one unit.
    static ProductAddRow addRow(const MProduct &selected);
    /// A sheet's list of `counted` points, cut so that the list and a footer of 50 take at most 0.85 of the stage.
    static ListSize listSize(int counted, double stageHeight);
};
