#pragma once

#include "features/product/PagerScreen.h"

/// Pages through the loyalty presents, the cheapest first. A present leaves nothing to choose.
class PresentScreen : public PagerScreen {
    Q_OBJECT

public:
    PresentScreen();

    void add(ProductChoice &choice) override;
    Rows pageRows(const ProductChoice &choice) const override;
    ProductAddRow pageBar(const ProductChoice &choice) const override;

protected:
    PagerPages pages(int tapped) const override;
    ProductChoice firstChoice(const MProduct &product) const override;
};
