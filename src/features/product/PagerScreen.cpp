#include "features/product/PagerScreen.h"

#include "domain/catalogue/ProductsManager.h"

namespace {
const QString kPageIndex = QStringLiteral("hpi");
}

PagerScreen::PagerScreen(Screens::Id id) : BaseScreen(id, "Product/PagerView", {Operations::BACK, Operations::CART})
{
    fillLate();
}

ProductChoice PagerScreen::choiceAt(int page) const
{
    if (m_choices.contains(page))
        return m_choices[page];
    return firstChoice(ProductsManager::shared().getProduct(m_productIds.value(page)));
}

void PagerScreen::commitData()
{
    if (m_productIds.isEmpty())
        listPages();
    else
        emit refreshed();
}

void PagerScreen::listPages()
{
    const int tapped = data().toInt();
    m_productIds = productIds();
    if (!m_productIds.contains(tapped))
        m_productIds = {tapped};
    m_productIds.removeIf([](int id) { return !ProductsManager::shared().hasProduct(id); });
    m_page = static_cast<int>(m_productIds.lastIndexOf(tapped));
}

QVariantMap PagerScreen::screenProperties()
{
    return {{kPageIndex, m_page}};
}

void PagerScreen::restoreProperties()
{
    m_page = std::min(restoredProperties()[kPageIndex].toInt(), pageCount() - 1);
}
