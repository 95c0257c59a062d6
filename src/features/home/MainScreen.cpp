/*
 * Shows one tab at a time and carries the guest's place from one main screen to the next. A tab is
 * made hidden, waits out a delay, and is then shown and filled. When it leaves, or another screen
 * becomes active, its scroll position goes into the static record, and the next fill of such a tab
 * uses that up. Server events and refreshes are passed on to the selected tab.
 */
#include "features/home/MainScreen.h"

#include "core/Scheduler.h"
#include "features/contacts/MainAboutScreen.h"
#include "features/home/MainHandler.h"
#include "features/home/MainHomeScreen.h"
#include "features/loyalty/MainLoyaltyScreen.h"
#include "features/news/MainNewsScreen.h"
#include "ui/navigation/BaseHandler.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kFadeDelay = 400ms;

template <typename Tab>
TabNavigator::Maker unseen()
{
    // The tab starts hidden so that `commitData` and `scrollToMenu` pass it over until `fadeIn`
    // shows it.
    return [] {
        auto *tab = new Tab;
        tab->setShown(false);
        return tab;
    };
}

} // namespace

MainScreen::PageRecord MainScreen::s_record;

MainScreen::MainScreen() : BaseScreen(Screens::MAIN, "Home/MainScreenView", {Operations::MENU, Operations::CART})
{
    fillLate();
    showLogo();
    // Both connections come before the first `select`, or the first tab would be made without
    // anything to fade it in.
    connect(&m_tabs, &TabNavigator::tabMade, this, &MainScreen::fadeIn);
    connect(&m_tabs, &TabNavigator::tabLeaving, this, &MainScreen::keepPlace);
    addTabs();
    m_tabs.select(s_record.pageIndex);
    // A recorded page that this guest lacks, such as 3 when only three tabs were added, is ignored
    // by the first call. The second then selects the index that the navigator does hold, and the
    // record takes that one.
    m_tabs.select(m_tabs.selectedIndex());
    s_record.pageIndex = m_tabs.selectedIndex();

    connect(&m_tabs, &TabNavigator::selectedIndexChanged, this,
            [this] { s_record.pageIndex = m_tabs.selectedIndex(); });
    connect(&m_tabs, &TabNavigator::reported, this, &MainHandler::perform);
    // The screen that covers or replaces this one comes before this one has gone.
    connect(&BaseHandler::root().navigator(), &ClStackScreenNavigator::activeScreenChanged, this, [this] {
        // The signal also comes when this screen itself becomes active, and then there is nothing
        // to keep.
        if (BaseHandler::root().navigator().activeScreen() != this)
            keepPlace(m_tabs.selectedTab());
    });
}

void MainScreen::addTabs()
{
    // The order must match `Page`, since the indexes are used as its values. Loyalty stands last,
    // so its absence shifts no other tab.
    m_tabs.addTab(unseen<MainHomeScreen>(), "SCREEN_MAIN_TAB_TITLE_HOME");
    m_tabs.addTab(unseen<MainAboutScreen>(), "SCREEN_MAIN_TAB_TITLE_ABOUT");
    m_tabs.addTab(unseen<MainNewsScreen>(), "SCREEN_MAIN_TAB_TITLE_NEWS");
    if (MainLoyaltyScreen::isOffered())
        m_tabs.addTab(unseen<MainLoyaltyScreen>(), "SCREEN_MAIN_TAB_TITLE_LOYALTY");
}

void MainScreen::scrollToMenu()
{
    // The wish is stored first: a home tab still waiting for its fade, or made later, meets it in
    // `fill`.
    s_record.scrollToMenu = true;
    if (TabScreen *tab = m_tabs.selectedTab(); tab && tab->id() == Screens::MAIN_HOME && tab->isShown())
        fill(tab);
}

void MainScreen::api_eventHandler(const ApiEvent &event)
{
    if (!isBuilt())
        return;
    if (TabScreen *tab = m_tabs.selectedTab(); tab && tab->id() == Screens::MAIN_HOME)
        static_cast<MainHomeScreen *>(tab)->api_eventHandler(event);
}

void MainScreen::commitData()
{
    if (TabScreen *tab = m_tabs.selectedTab(); tab && tab->isShown())
        tab->commitData();
}

// The tab fills as it starts to fade in.
void MainScreen::fadeIn(TabScreen *tab)
{
    // The tab is the context of the call, not this screen, because the call works on the tab.
    Scheduler::after(kFadeDelay, tab, [this, tab] {
        tab->setShown(true);
        fill(tab);
    });
}

void MainScreen::fill(TabScreen *tab)
{
    // The rows must be there before the list can scroll to a section or a position.
    tab->commitData();
    if (tab->id() == Screens::MAIN_HOME && s_record.scrollToMenu) {
        static_cast<MainHomeScreen *>(tab)->scrollToMenu();
        s_record.scrollToMenu = false;
        // The menu wins over a kept position, which is dropped so that a later fill does not jump
        // back to it.
        s_record.homePosition.reset();
    } else if (std::optional<QPointF> *position = positionOf(tab); position && *position) {
        tab->rows()->setScrollPosition(**position);
        position->reset();
    }
}

void MainScreen::keepPlace(TabScreen *tab)
{
    if (std::optional<QPointF> *position = positionOf(tab))
        *position = tab->rows()->scrollPosition();
}

std::optional<QPointF> *MainScreen::positionOf(TabScreen *tab)
{
    // Null means that there is no tab, or one whose place is not kept, as with contacts and
    // loyalty. The optional pointed to may still be empty.
    if (!tab)
        return nullptr;
    if (tab->id() == Screens::MAIN_HOME)
        return &s_record.homePosition;
    return tab->id() == Screens::MAIN_NEWS ? &s_record.newsPosition : nullptr;
}
