/*
 * Supplies the pager with the products of one section, which initialize looks up and pages then
 * reads. Unlike a present, each product starts with a full choice, variants and modifiers
 * included.
 */
#pragma once

#include "domain/catalogue/CategoriesManager.h"
#include "features/product/PagerScreen.h"

/// Pages through the section of the product that the guest tapped.
class ProductScreen : public PagerScreen {
    Q_OBJECT

public:
    ProductScreen() : PagerScreen(Screens::PRODUCT) {}

    void add(ProductChoice &choice) override;
    Rows pageRows(const ProductChoice &choice) const override;
    ProductAddRow pageBar(const ProductChoice &choice) const override;

protected:
    void initialize() override;
    PagerPages pages(int tapped) const override { return ProductDp::pages(m_section, tapped); }
    ProductChoice firstChoice(const MProduct &product) const override { return ProductChoice(product); }

private:
    // The screen's own copy of the section, empty until initialize has run.
    MCategory m_section;
};
