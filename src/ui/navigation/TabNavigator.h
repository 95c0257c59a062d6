#pragma once

#include "ui/navigation/TabScreen.h"

/// The tabs of a screen and which of them is shown. Only the tabs in view have a view.
class TabNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(RowModel *pages READ pages CONSTANT)
    Q_PROPERTY(QStringList titleKeys READ titleKeys NOTIFY tabsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    using QObject::QObject;

    /// Takes ownership of the tab.
    void addTab(TabScreen *tab, const QString &titleKey);
    /// A guest who is on that tab is taken to the first one. An index without a tab is ignored.
    void removeTab(int index);

    RowModel *pages() { return &m_pages; }
    QStringList titleKeys() const { return m_titleKeys; }
    int selectedIndex() const { return m_selectedIndex; }
    TabScreen *selectedTab() const { return m_tabs.value(m_selectedIndex); }
    /// An index without a tab is ignored.
    Q_INVOKABLE void select(int index);

    /// Commits every tab, so that a swipe reveals a finished page.
    void commitData();

    /// The scroll positions of the tabs.
    QVariantMap scrollPositions();
    void setScrollPositions(const QVariantMap &positions);

signals:
    void tabsChanged();
    void selectedIndexChanged();
    /// An intent from one of the tabs.
    void reported(const CustomEvent &event);

private:
    QList<TabScreen *> m_tabs;
    QStringList m_titleKeys;
    RowModel m_pages;
    int m_selectedIndex = 0;
};
