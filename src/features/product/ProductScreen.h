#pragma once

#include "domain/catalogue/CategoriesManager.h"
#include "features/product/PagerScreen.h"

/// Pages through the section of the product that the guest tapped.
class ProductScreen : public PagerScreen {
    Q_OBJECT

public:
    ProductScreen() : PagerScreen(Screens::PRODUCT) {}

    void add(ProductChoice &choice) override;

protected:
    void initialize() override;
    QList<int> productIds() const override { return m_section.products; }
    ProductChoice firstChoice(const MProduct &product) const override { return ProductChoice(product); }

private:
    MCategory m_section;
};
