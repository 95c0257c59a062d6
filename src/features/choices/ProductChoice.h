#pragma once

#include "domain/catalogue/MProduct.h"

#include <optional>

struct CustomEvent;
struct ModifierRow;

/// A choice in progress: one variant of a product and the amounts of its modifiers, made on a copy. It tells the guest
/// by a toast why something cannot be done.
class ProductChoice {
public:
    ProductChoice() = default;
    /// Starts on the first variant, if there are any, with the default modifiers.
    explicit ProductChoice(const MProduct &product);
    /// For a product that is settled, so that only its modifiers are open.
    static ProductChoice withoutVariants(MProduct product);

    const MProduct &product() const { return m_product; }
    /// One for each id that the product lists, an empty record for one that the catalogue lacks.
    const QList<MProduct> &variants() const { return m_variants; }
    int variantPosition() const { return m_variantPosition; }
    /// The working copy of the chosen variant, or of the product.
    const MProduct &selected() const { return m_selected; }
    QList<MModifier> addedModifiers() const;

    /// Applies the intent of a variant or modifier row.
    void perform(const CustomEvent &event);
    /// False when the product needs a variant and has none to offer.
    bool confirmVariant() const;
    /// False while a required modifier is below its minimum.
    bool confirmModifiers() const;
    void resetModifiers();

private:
    void startFrom(const MProduct &product);
    void chooseVariant(int position);
    void changeModifier(const ModifierRow &row, std::optional<int> step);

    MProduct m_product;
    QList<MProduct> m_variants;
    int m_variantPosition = 0;
    MProduct m_selected;
    QString m_defaultModifiersId;
};

/// The translated name of a group or of a single modifier.
QString modifierName(const MModifier &modifier);
