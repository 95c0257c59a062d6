#include "features/choices/MultipleDp.h"

#include "features/choices/ProductChoice.h"

Rows MultipleDp::rows(const ProductChoice &choice)
{
    Rows rows{ChoiceDp::sheetTitleRow(CELLID_title, ChoiceDp::title(choice.product()))};
    rows += ChoiceDp::variantRows(choice);
    // The product decides and not the variant, so the sheet keeps its height while the guest compares.
    const MProduct &product = choice.product();
    if (product.weight > 0 || product.fats > 0 || product.energy > 0 || product.fibers > 0) {
        Row values(ChoiceDp::valuesRow(choice.selected()));
        values.type = CELLID_values;
        rows.append(values);
    }
    return rows;
}

ProductAddRow MultipleDp::addRow(const ProductChoice &choice)
{
    return ChoiceDp::addRow(choice.variants().value(choice.variantPosition(), choice.product()));
}

ListSize MultipleDp::updateListSize(const ProductChoice &choice, double stageHeight)
{
    // The values are counted whether or not the product has them.
    const auto variants = static_cast<int>(choice.variants().size());
    return ChoiceDp::listSize(HCell_title + HCell_text + HCell_title + HCell_select * variants + HCell_values,
                              stageHeight);
}
