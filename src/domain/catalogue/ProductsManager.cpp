#include "domain/catalogue/ProductsManager.h"

#include "core/Json.h"
#include "domain/catalogue/ModifiersManager.h"

#include <algorithm>

namespace {

int leastAmount(const MModifier &modifier)
{
    return modifier.required ? modifier.minAmount : 0;
}

void resetRequiredGroup(MModifier &group)
{
    for (MModifier &child : group.children)
        child.amount = group.isSingleChoice() ? 0 : leastAmount(child);
    if (group.isSingleChoice())
        group.children.first().amount = 1;
    group.amount = ModifiersManager::getCurrentAmount(group.children);
}

} // namespace

ProductsManager &ProductsManager::shared()
{
    static ProductsManager instance;
    return instance;
}

void ProductsManager::addProducts(const QJsonValue &elements, const QJsonValue &modifierMap)
{
    m_products.clear();
    m_read.clear();
    m_products.add(elements);
    m_modifierMap = Json::record(modifierMap);
}

void ProductsManager::addPresents(const QJsonValue &presents)
{
    m_presents.clear();
    for (const int id : Json::ids(presents[u"elementsAsArray"])) {
        if (MProduct product = getProduct(id); product.id != 0)
            m_presents.append(std::move(product));
    }
    std::ranges::stable_sort(m_presents, {}, &MProduct::lPrice);
}

void ProductsManager::addProperties(const QJsonValue &properties)
{
    m_properties.clear();
    m_properties.add(properties);
}

void ProductsManager::clear()
{
    addProducts({});
    m_presents.clear();
}

MProduct ProductsManager::getProduct(int id) const
{
    if (const auto read = m_read.constFind(id); read != m_read.cend())
        return *read;
    const QJsonObject record = m_products.find(id);
    if (record.isEmpty())
        return {};
    return *m_read.insert(id, MProduct::fromJson(record, m_modifierMap[QString::number(id)]));
}

MProduct ProductsManager::getPresent(int id) const
{
    const auto present = std::ranges::find(m_presents, id, &MProduct::id);
    return present == m_presents.end() ? MProduct() : *present;
}

MProperty ProductsManager::getProperty(int id) const
{
    return MProperty::fromJson(m_properties.find(id));
}

void ProductsManager::resetAmount(MProduct &product)
{
    for (MModifier &node : product.modifiers) {
        if (!node.isGroup())
            node.amount = leastAmount(node);
        else if (node.required && !node.children.isEmpty())
            resetRequiredGroup(node);
    }
}

double ProductsManager::getProductPrice(const MProduct &product)
{
    // The cart charges for this same list, so the button and the cart cannot disagree.
    double price = product.price;
    for (const MModifier &modifier : ModifiersManager::getAddedModifiers(product.modifiers))
        price += modifier.price * modifier.amount;
    return price;
}
