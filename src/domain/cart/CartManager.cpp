#include "domain/cart/CartManager.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "core/NativeDispatcher.h"
#include "core/To.h"
#include "domain/catalogue/ProductsManager.h"
#include "domain/catalogue/StepsManager.h"

#include <limits>

namespace {

// A repeated order's amounts come from the server, and near the integer limit a line or the sum of the products and
// the presents would overflow its counter; only there are they capped.
constexpr qint64 kMaxUnits = std::numeric_limits<int>::max() / 2;

QList<MModifier> inCartOrder(QList<MModifier> modifiers)
{
    std::stable_sort(modifiers.begin(), modifiers.end(), [](const MModifier &a, const MModifier &b) {
        return std::tie(a.id, a.price, a.amount) < std::tie(b.id, b.price, b.amount);
    });
    return modifiers;
}

QString nameOf(int productId)
{
    return translateOrKeep(ProductsManager::shared().getProduct(productId).name);
}

MOrderProduct orderLineOf(const MCart &line)
{
    MOrderProduct result{
        .id = line.id,
        .name = nameOf(line.id),
        .price = ProductsManager::shared().getProduct(line.id).price,
        .amount = double(line.amount),
    };
    for (const MModifier &modifier : line.modifiers) {
        result.modifiers.append({.id = modifier.id,
                                 .name = nameOf(modifier.id),
                                 .price = modifier.price,
                                 .amount = double(modifier.amount)});
    }
    if (line.isPresent)
        result.presentType = line.isStep ? MOrderProduct::kStepPresent : MOrderProduct::kLoyaltyPresent;
    if (line.isStep)
        result.stepId = StepsManager::shared().current().id;
    return result;
}

void postChange()
{
    NativeDispatcher::shared().post(Config::event_cart_change);
}

} // namespace

CartManager &CartManager::shared()
{
    static CartManager cart;
    return cart;
}

void CartManager::add(const MProduct &product, const QList<MModifier> &modifiers, int amount, bool recommended,
                      bool isStep)
{
    // A lookup that found nothing gives a record without an id: its line would be a phantom at 0 that the order
    // would carry to the server as a product that no catalogue holds. The change is still announced, as for every call.
    if (product.id == 0) {
        postChange();
        return;
    }

    const QList<MModifier> choice = isStep ? QList<MModifier>() : inCartOrder(modifiers);
    const QString modifiersId = lineIdFor(product.id, choice);
    if (indexOf(product.id, modifiersId, isStep) < 0) {
        const bool isPresent = product.isPresent || isStep;
        m_lines.append({
            .id = product.id,
            .modifiersId = modifiersId,
            .price = isPresent ? 0 : product.price + getModifiersPrice(choice),
            .isPresent = isPresent,
            .isRecommended = recommended,
            .isComplicated = product.isComplicated,
            .isStep = isStep,
            .lPrice = product.isPresent && !isStep ? product.lPrice : 0,
            .modifiers = choice,
        });
    }
    applyChange(indexOf(product.id, modifiersId, isStep), amount, product.name);
}

void CartManager::changeAmount(const MCart &line, int change)
{
    if (const qsizetype index = indexOf(line.id, line.modifiersId, line.isStep); index >= 0)
        applyChange(index, change, ProductsManager::shared().getProduct(line.id).name);
}

void CartManager::addFromOrder(const QList<OrderDetailsProduct> &products)
{
    clear();
    for (const OrderDetailsProduct &entry : products) {
        if (const MProduct product = ProductsManager::shared().getProduct(entry.id); product.id != 0)
            add(product, {}, entry.amount);
    }
}

void CartManager::clear()
{
    m_lines.clear();
    postChange();
}

void CartManager::clearPresents()
{
    m_lines.removeIf([](const MCart &line) { return line.isPresent; });
}

void CartManager::removeZeroItems()
{
    m_lines.removeIf([](const MCart &line) { return line.amount == 0; });
}

// Rounded, or a sum such as 0.7 + 0.1 would fall short of a gift step of 0.8 and differ from the server's check.
double CartManager::price() const
{
    double sum = 0;
    for (const MCart &line : m_lines)
        sum += line.price * line.amount;
    return To::fixed2(sum);
}

QList<MCart> CartManager::getProductsList(bool isPresent, bool isStep) const
{
    QList<MCart> lines = m_lines;
    lines.removeIf([&](const MCart &line) { return line.isPresent != isPresent || line.isStep != isStep; });
    return lines;
}

MCart CartManager::getStep() const
{
    return getProductsList(true, true).value(0);
}

std::optional<MCart> CartManager::getItem(int id) const
{
    const qsizetype index = indexOf(id, {});
    return index < 0 ? std::nullopt : std::optional(m_lines[index]);
}

int CartManager::getAmountOf(int productId, const QString &modifiersId) const
{
    return m_lines.value(indexOf(productId, modifiersId)).amount;
}

double CartManager::getProductPrice(int productId, const QString &modifiersId) const
{
    return m_lines.value(indexOf(productId, modifiersId)).price;
}

QList<MModifier> CartManager::getModifiers(int productId, const QString &modifiersId) const
{
    return m_lines.value(indexOf(productId, modifiersId)).modifiers;
}

QString CartManager::getModifiersId(const QList<MModifier> &modifiers)
{
    QStringList parts;
    for (const MModifier &modifier : inCartOrder(modifiers))
        parts.append(QString("%1_%2").arg(modifier.id).arg(modifier.amount));
    return parts.join(',');
}

double CartManager::getModifiersPrice(const QList<MModifier> &modifiers)
{
    double sum = 0;
    for (const MModifier &modifier : modifiers)
        sum += modifier.price * modifier.amount;
    return sum;
}

QList<MOrderProduct> CartManager::getProductsForOrder(bool isPresent) const
{
    QList<MOrderProduct> result;
    for (const MCart &line : m_lines) {
        if (line.isPresent == isPresent)
            result.append(orderLineOf(line));
    }
    return result;
}

QList<int> CartManager::getRecommendedIds() const
{
    QList<int> ids;
    for (const MCart &line : m_lines) {
        if (line.isRecommended)
            ids.append(line.id);
    }
    return ids;
}

qsizetype CartManager::indexOf(int id, const QString &modifiersId, bool isStep) const
{
    const auto found = std::ranges::find_if(m_lines, [&](const MCart &line) {
        return line.id == id && line.modifiersId == modifiersId && line.isStep == isStep;
    });
    return found == m_lines.end() ? -1 : found - m_lines.begin();
}

// One modifier may be free in one group and cost extra in another. Such choices have equal ids, but each needs a line
// of its own, or the second would be charged at the price of the first.
QString CartManager::lineIdFor(int productId, const QList<MModifier> &choice) const
{
    QString id = getModifiersId(choice);
    for (const MCart &line : m_lines) {
        if (line.id == productId && getModifiersId(line.modifiers) == id &&
            std::ranges::equal(line.modifiers, choice, {}, &MModifier::price, &MModifier::price))
            return line.modifiersId;
    }
    while (indexOf(productId, id) >= 0)
        id += '+';
    return id;
}

void CartManager::applyChange(qsizetype index, int change, const QString &name)
{
    const MCart before = m_lines[index];
    m_lines[index].amount = int(std::clamp<qint64>(qint64(before.amount) + change, 0, kMaxUnits));
    postChange();

    // An observer may have taken the units out again.
    if (m_lines.value(indexOf(before.id, before.modifiersId, before.isStep)).amount > before.amount)
        emit productAdded(name);
}

int CartManager::unitsOf(bool isPresent) const
{
    qint64 units = 0;
    for (const MCart &line : m_lines)
        units += line.isPresent == isPresent ? line.amount : 0;
    return int(std::min(units, kMaxUnits));
}
