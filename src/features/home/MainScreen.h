#pragma once

#include "ui/navigation/BaseScreen.h"
#include "ui/navigation/TabNavigator.h"

#include <QPointF>

/// The root of the stack once the app has started: the owner's logo over the home, contacts, news and loyalty tabs.
/// Each showing of a tab makes it anew and fades it in.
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
    /// The home tab shows its menu section once it has filled.
    void scrollToMenu();

    void api_eventHandler(const ApiEvent &event) override;

protected:
    void commitData() override;

private:
    /// What outlasts every main screen of the run: the tab to show, and where the home and news tabs stood.
    struct PageRecord {
        int pageIndex = page_home;
        /// Each is used once, at the next fill of its tab. A tab that goes before it was shown leaves the start.
        std::optional<QPointF> homePosition;
        std::optional<QPointF> newsPosition;
        bool scrollToMenu = false;
    };

    void addTabs();
    void fadeIn(TabScreen *tab);
    void fill(TabScreen *tab);
    void keepPlace(TabScreen *tab);
    std::optional<QPointF> *positionOf(TabScreen *tab);

    static PageRecord s_record;

    TabNavigator m_tabs;
};
