#pragma once

#include "features/menu/MenuProductRow.h"
#include "ui/lists/RowModel.h"

struct MCategory;
struct MProduct;

/// The rows of one section of the menu: the tiles of its sub-sections or, where it has none, its products.
class MenuDp {
public:
    /// An id that names no product gives the row of an empty product.
    static Rows rows(const MCategory &section);
    /// Ids that name no product are skipped.
    static Rows products(const QList<int> &ids);
    static MenuProductRow rowOf(const MProduct &product);

private:
    /// Made once the row comes near the view: a section may hold thousands of products.
    static Row productRow(int id);
};
