#pragma once

#include "domain/catalogue/MProduct.h"
#include "domain/catalogue/RecordIndex.h"

/// The products, presents and product properties of the menu. An unknown id gives the empty record, whose id is 0.
class ProductsManager {
public:
    static ProductsManager &shared();

    /// `modifierMap` leads from a product id to that product's modifier records.
    void addProducts(const QJsonValue &elements, const QJsonValue &modifierMap = {});
    /// Picks the presents from the products, so it comes after `addProducts`.
    void addPresents(const QJsonValue &presents);
    void addProperties(const QJsonValue &properties);
    /// The properties stay.
    void clear();

    bool hasProduct(int id) const { return m_products.contains(id); }
    MProduct getProduct(int id) const;
    MProduct getPresent(int id) const;
    MProperty getProperty(int id) const;
    /// The cheapest first.
    const QList<MProduct> &presents() const { return m_presents; }

    /// A working copy for the guest's modifier choice.
    static MProduct clone(const MProduct &product) { return product; }
    /// Gives the product its default choice. An optional group keeps what the guest chose.
    static void resetAmount(MProduct &product);
    /// The price with the chosen modifiers, not rounded.
    static double getProductPrice(const MProduct &product);

private:
    RecordIndex m_products;
    RecordIndex m_properties;
    QJsonObject m_modifierMap;
    /// Each product as read once, with its modifier tree: lists ask for the same products on every change.
    mutable QHash<int, MProduct> m_read;
    QList<MProduct> m_presents;
};
