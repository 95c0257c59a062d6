#pragma once

#include "ui/navigation/TabScreen.h"

#include <functional>

/// The tabs of a screen and which of them is shown. Only the tabs in view have a view.
class TabNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen")
    Q_PROPERTY(RowModel *pages READ pages CONSTANT)
    Q_PROPERTY(QStringList titleKeys READ titleKeys NOTIFY tabsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    using Maker = std::function<TabScreen *()>;

    using QObject::QObject;

    /// Takes ownership of the tab, which lives as long as the navigator.
    void addTab(TabScreen *tab, const QString &titleKey);
    /// A tab that `make` makes anew each time it is shown, and that goes when another one is shown. It exists once
    /// `select` has chosen it.
    void addTab(Maker make, const QString &titleKey);
    /// A guest who is on that tab is taken to the first one. An index without a tab is ignored.
    void removeTab(int index);

    RowModel *pages() { return &m_pages; }
    QStringList titleKeys() const { return m_titleKeys; }
    int selectedIndex() const { return m_selectedIndex; }
    /// Null for a tab that is made on showing and has not been chosen yet.
    TabScreen *selectedTab() const { return m_tabs.value(m_selectedIndex).tab; }
    /// An index without a tab is ignored.
    Q_INVOKABLE void select(int index);

    /// Commits every tab that exists, so that a swipe reveals a finished page.
    void commitData();

signals:
    void tabsChanged();
    void selectedIndexChanged();
    /// An intent from one of the tabs.
    void reported(const CustomEvent &event);
    /// A tab that is made on showing has been made, or is about to go. Its view still exists.
    void tabMade(TabScreen *tab);
    void tabLeaving(TabScreen *tab);

private:
    struct Page {
        TabScreen *tab = nullptr;
        Maker make;
    };

    void adopt(TabScreen *tab);
    void leave(int index);
    void showPages();

    QList<Page> m_tabs;
    QStringList m_titleKeys;
    RowModel m_pages;
    int m_selectedIndex = 0;
};
