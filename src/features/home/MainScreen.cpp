#include "features/home/MainScreen.h"

#include "core/AppManager.h"
#include "features/contacts/MainAboutScreen.h"
#include "features/home/MainHandler.h"
#include "features/home/MainHomeScreen.h"
#include "features/loyalty/MainLoyaltyScreen.h"
#include "features/news/MainNewsScreen.h"

MainScreen::MainScreen()
    : BaseScreen(Screens::MAIN, "Home/MainScreenView", {Operations::MENU, Operations::CART}), m_home(new MainHomeScreen)
{
    fillLate();
    showLogo();
    addTabs();
    m_tabs.select(m_pageIndex);
    m_pageIndex = m_tabs.selectedIndex();

    connect(&m_tabs, &TabNavigator::selectedIndexChanged, this, [this] { m_pageIndex = m_tabs.selectedIndex(); });
    connect(&m_tabs, &TabNavigator::reported, this, &MainHandler::perform);
    // The countdowns of the news.
    connect(&AppManager::shared(), &AppManager::ticked, this, [this] {
        if (isBuilt() && (m_pageIndex == page_home || m_pageIndex == page_news))
            m_tabs.selectedTab()->commitData();
    });
}

void MainScreen::addTabs()
{
    m_tabs.addTab(m_home, "SCREEN_MAIN_TAB_TITLE_HOME");
    m_tabs.addTab(new MainAboutScreen, "SCREEN_MAIN_TAB_TITLE_ABOUT");
    m_tabs.addTab(new MainNewsScreen, "SCREEN_MAIN_TAB_TITLE_NEWS");
    if (MainLoyaltyScreen::isOffered())
        m_tabs.addTab(new MainLoyaltyScreen, "SCREEN_MAIN_TAB_TITLE_LOYALTY");
}

void MainScreen::scrollToMenu()
{
    if (isBuilt())
        m_home->scrollToMenu();
    else
        connect(this, &StackScreen::built, m_home, &MainHomeScreen::scrollToMenu);
}

void MainScreen::api_eventHandler(const ApiEvent &)
{
    // A reply may have changed the balance or its history, or signed the guest out.
    refresh();
}

void MainScreen::commitData()
{
    // The server can end a sign-in while this screen is on show.
    if (!MainLoyaltyScreen::isOffered())
        m_tabs.removeTab(page_loyalty);
    m_tabs.commitData();
}
