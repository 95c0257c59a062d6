#pragma once

#include "ui/navigation/BaseScreen.h"
#include "ui/navigation/TabNavigator.h"

class MainHomeScreen;

/// The root of the stack once the app has started: the owner's logo over the home, contacts, news and loyalty tabs.
class MainScreen : public BaseScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(TabNavigator *tabs READ tabs CONSTANT)

public:
    enum Page { page_home, page_about, page_news, page_loyalty };

    MainScreen();

    TabNavigator *tabs() { return &m_tabs; }
    /// A page that this guest does not have is ignored.
    void setPageIndex(int index) { m_tabs.select(index); }
    void scrollToMenu();

    void api_eventHandler(const ApiEvent &event) override;

protected:
    void commitData() override;
    QVariantMap screenProperties() override { return m_tabs.scrollPositions(); }
    void restoreProperties() override { m_tabs.setScrollPositions(restoredProperties()); }

private:
    void addTabs();

    /// The tab to show. It outlasts the screen.
    static inline int m_pageIndex = page_home;

    TabNavigator m_tabs;
    MainHomeScreen *m_home;
};
