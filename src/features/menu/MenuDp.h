#pragma once

#include "features/menu/MenuProductRow.h"
#include "ui/lists/RowModel.h"

struct MCategory;
struct MProduct;

/// The rows of one section of the menu: the tiles of its sub-sections or, where it has none, its products.
class MenuDp {
public:
    static Rows rows(const MCategory &section);
    /// Ids that name no product are skipped.
    static Rows products(const QList<int> &ids);
    static MenuProductRow rowOf(const MProduct &product);
};
