/*
 * Keeps the list of product ids and the page in view. The first commitData lists the pages through
 * the subclass's pages; later ones keep list and position and only emit refreshed.
 */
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
    // A page out of range yields id 0, as QList::value returns a default.
    return firstChoice(ProductsManager::shared().getProduct(m_productIds.value(page)));
}

void PagerScreen::commitData()
{
    if (m_productIds.isEmpty()) {
        listPages();
        return;
    }
    emit refreshed();
}

void PagerScreen::listPages()
{
    const PagerPages listed = pages(data().toInt());
    m_productIds = listed.productIds;
    m_page = listed.start;
}

QVariantMap PagerScreen::screenProperties()
{
    return {{kPageIndex, m_page}};
}

void PagerScreen::restoreProperties()
{
    // A missing value reads as 0 and keeps the listed start. A saved 7 with five pages becomes 4,
    // so the pages must be listed before this runs.
    if (const int page = restoredProperties()[kPageIndex].toInt(); page > 0)
        m_page = std::max(0, std::min(page, pageCount() - 1));
}
