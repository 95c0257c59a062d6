#include "ui/navigation/TabNavigator.h"

void TabNavigator::addTab(TabScreen *tab, const QString &titleKey)
{
    adopt(tab);
    m_tabs.append(Page{tab, {}});
    m_titleKeys.append(titleKey);
    showPages();
    emit tabsChanged();
}

void TabNavigator::addTab(Maker make, const QString &titleKey)
{
    m_tabs.append(Page{nullptr, std::move(make)});
    m_titleKeys.append(titleKey);
    showPages();
    emit tabsChanged();
}

void TabNavigator::removeTab(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    if (index == m_selectedIndex)
        leave(index);
    // The tab stays a child, because its page may outlive its row.
    m_tabs.removeAt(index);
    m_titleKeys.removeAt(index);
    if (m_selectedIndex >= index) {
        m_selectedIndex = m_selectedIndex == index ? 0 : m_selectedIndex - 1;
        if (Page &page = m_tabs[m_selectedIndex]; !page.tab && page.make) {
            adopt(page.tab = page.make());
            emit tabMade(page.tab);
        }
        emit selectedIndexChanged();
    }
    showPages();
    emit tabsChanged();
}

void TabNavigator::select(int index)
{
    if ((index == m_selectedIndex && selectedTab()) || index < 0 || index >= m_tabs.size())
        return;
    leave(m_selectedIndex);
    m_selectedIndex = index;
    if (Page &page = m_tabs[index]; !page.tab) {
        adopt(page.tab = page.make());
        showPages();
        emit tabMade(page.tab);
    }
    emit selectedIndexChanged();
}

void TabNavigator::commitData()
{
    for (const Page &page : std::as_const(m_tabs)) {
        if (page.tab)
            page.tab->commitData();
    }
}

void TabNavigator::adopt(TabScreen *tab)
{
    tab->setParent(this);
    connect(tab, &Presenter::reported, this, &TabNavigator::reported);
}

void TabNavigator::leave(int index)
{
    if (index < 0 || index >= m_tabs.size() || !m_tabs[index].tab)
        return;
    Page &page = m_tabs[index];
    // The view is about to go; asking for the position leaves it in the model for the next view.
    page.tab->rows()->scrollPosition();
    if (!page.make)
        return;
    emit tabLeaving(page.tab);
    // The old view may be the one whose tap is being handled.
    disconnect(page.tab, nullptr, this, nullptr);
    std::exchange(page.tab, nullptr)->deleteLater();
    showPages();
}

// A page keeps its row while its tab comes and goes, so that the pager stays where it is.
void TabNavigator::showPages()
{
    Rows pages;
    for (qsizetype index = 0; index < m_tabs.size(); ++index) {
        Row page = Row::ofObject(m_tabs[index].tab);
        page.key = QString::number(index);
        pages.append(page);
    }
    m_pages.setRows(pages);
}
