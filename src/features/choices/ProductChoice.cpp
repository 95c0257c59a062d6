/*
 * Keeps a product, its variants and a working copy of the chosen one in step. Row events arrive in
 * `perform`, which either starts over from another variant or changes an amount in the copy. The
 * confirm methods then tell a sheet whether it may go on, and show a toast if not.
 */
#include "features/choices/ProductChoice.h"

#include "core/Config.h"
#include "core/CustomEvent.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/CategoriesManager.h"
#include "domain/catalogue/ModifiersManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "features/choices/ChoiceRows.h"
#include "ui/popups/Toast.h"

namespace {

// A tap toggles: an amount of 2 gives -2, which clears it; from 0 it gives 1, or the whole minimum
// at once, so 3 where `minAmount` is 3.
int changeOfTap(const MModifier &modifier)
{
    return modifier.amount > 0 ? -modifier.amount : (modifier.minAmount == 0 ? 1 : modifier.minAmount);
}

QString hintFor(const MModifier &unfilled)
{
    // The number goes in first, so that a name which holds a placeholder is shown as it is.
    const QString counted =
        StringFormatter::replaceFirst(translate("TOAST_POPUP_MODIFIERS_FILL_DATA"), Config::pattern_value,
                                      QString::number(qint64(unfilled.minAmount) - unfilled.amount));
    // Names what is still lacking, not the minimum: with a minimum of 3 and 1 chosen, the number
    // is 2.
    return StringFormatter::replaceFirst(counted, Config::pattern_name, modifierName(unfilled));
}

} // namespace

// Groups and single modifiers take their names from different catalogues, so the id alone does not
// tell where to look.
QString modifierName(const MModifier &modifier)
{
    return translate(modifier.isGroup() ? CategoriesManager::shared().getItem(modifier.id).name
                                        : ProductsManager::shared().getProduct(modifier.id).name);
}

ProductChoice::ProductChoice(const MProduct &product) : m_product(product)
{
    for (const int id : product.multiple)
        m_variants.append(ProductsManager::shared().getProduct(id));
    // Without variants the product itself becomes the working copy.
    startFrom(m_variants.value(0, product));
}

// Takes the product by value, so the caller's record keeps its variants. The list must be cleared
// before the constructor runs, which would otherwise start on the first variant.
ProductChoice ProductChoice::withoutVariants(MProduct product)
{
    product.multiple.clear();
    product.hasMultiple = false;
    return ProductChoice(product);
}

QList<MModifier> ProductChoice::addedModifiers() const
{
    return ModifiersManager::getAddedModifiers(m_selected.modifiers);
}

void ProductChoice::perform(const CustomEvent &event)
{
    // A tap carries no step, so `changeModifier` works it out from the current amount; the stepper
    // sends its own.
    if (event.operation == Operations::MULTIPLE)
        chooseVariant(event.item.value<MultipleSelectRow>().position);
    else if (event.operation == Operations::MODIFIERS)
        changeModifier(event.item.value<ModifierRow>(), std::nullopt);
    else if (event.operation == Operations::ADD)
        changeModifier(event.item.value<ModifierRow>(), event.value.toInt());
}

bool ProductChoice::confirmVariant() const
{
    const bool isMissing = m_product.hasMultiple && m_variants.isEmpty();
    if (isMissing)
        Toast::showToast(translate("popup_MultiplePopup_select_product"));
    return !isMissing;
}

bool ProductChoice::confirmModifiers() const
{
    QStringList hints;
    // Collects a hint for each unfilled modifier, so that one toast names them all.
    for (const MModifier &unfilled : ModifiersManager::validateModifiers(m_selected.modifiers))
        hints.append(hintFor(unfilled));
    if (!hints.isEmpty())
        Toast::showToast(hints.join(QString()));
    return hints.isEmpty();
}

void ProductChoice::resetModifiers()
{
    ProductsManager::resetAmount(m_selected);
}

// The order matters: the id is taken after the reset, so it stands for the default amounts that
// `chooseVariant` later compares with.
void ProductChoice::startFrom(const MProduct &product)
{
    m_selected = ProductsManager::clone(product);
    resetModifiers();
    m_defaultModifiersId = CartManager::getModifiersId(addedModifiers());
}

void ProductChoice::chooseVariant(int position)
{
    // A tap on the variant already chosen must not start over, or the guest would lose the chosen
    // modifiers.
    if (position == m_variantPosition)
        return;
    // Has to come before `startFrom`, which replaces both the amounts and the id compared here.
    if (CartManager::getModifiersId(addedModifiers()) != m_defaultModifiersId)
        Toast::showToast(translate("toast_product_onAdd_modifiers_reset"));
    m_variantPosition = position;
    startFrom(m_variants.at(position));
}

void ProductChoice::changeModifier(const ModifierRow &row, std::optional<int> step)
{
    // These refer into `m_selected` and are not copies. Node 2 with child -1 is the third
    // top-level modifier, without a group; node 2 with child 0 is the first child of that node,
    // which is then passed as its group.
    MModifier &node = m_selected.modifiers[row.node];
    MModifier *group = row.child < 0 ? nullptr : &node;
    MModifier &modifier = group ? group->children[row.child] : node;
    if (!ModifiersManager::addModifierToProduct(modifier, group, step.value_or(changeOfTap(modifier))))
        Toast::showToast(translate("popup_MultiplePopup_modifiers_limit"));
}
