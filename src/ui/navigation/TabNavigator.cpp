#include "ui/navigation/TabNavigator.h"

void TabNavigator::addTab(TabScreen *tab, const QString &titleKey)
{
    tab->setParent(this);
    connect(tab, &Presenter::reported, this, &TabNavigator::reported);
    m_tabs.append(tab);
    m_titleKeys.append(titleKey);
    m_pages.setRows(m_pages.rows() + Rows{Row::ofObject(tab)});
    emit tabsChanged();
}

void TabNavigator::removeTab(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    // The tab stays a child, because its page may outlive its row.
    m_tabs.removeAt(index);
    m_titleKeys.removeAt(index);
    if (m_selectedIndex >= index) {
        m_selectedIndex = m_selectedIndex == index ? 0 : m_selectedIndex - 1;
        emit selectedIndexChanged();
    }
    Rows pages = m_pages.rows();
    pages.removeAt(index);
    m_pages.setRows(pages);
    emit tabsChanged();
}

void TabNavigator::select(int index)
{
    if (index == m_selectedIndex || index < 0 || index >= m_tabs.size())
        return;
    // The view is about to go; asking for the position leaves it in the model for the next view.
    selectedTab()->rows()->scrollPosition();
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void TabNavigator::commitData()
{
    for (TabScreen *tab : std::as_const(m_tabs))
        tab->commitData();
}

QVariantMap TabNavigator::scrollPositions()
{
    QVariantMap positions;
    for (TabScreen *tab : std::as_const(m_tabs))
        positions.insert(Screens::text(tab->id()), tab->rows()->scrollPosition());
    return positions;
}

void TabNavigator::setScrollPositions(const QVariantMap &positions)
{
    for (TabScreen *tab : std::as_const(m_tabs))
        tab->rows()->setScrollPosition(positions[Screens::text(tab->id())].toPointF());
}
