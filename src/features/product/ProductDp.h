#pragma once

#include <QList>

struct MCategory;

/// The pages of a pager, in order, and the one that it opens on.
struct PagerPages {
    QList<int> productIds;
    int start = 0;
};

/// The pages of the product pager: the products of a section, opened at the tapped one.
class ProductDp {
public:
    static PagerPages pages(const MCategory &section, int tapped);
    /// Opens at the last page of `tapped`, or on the first page when `productIds` do not hold it.
    static PagerPages around(const QList<int> &productIds, int tapped);
};
