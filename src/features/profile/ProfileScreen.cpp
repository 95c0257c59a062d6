/*
 * Joins three tabs into one screen and passes on the operations they report. Data is committed
 * only to the selected tab: on a switch, on the screen's own commit and on matching server
 * results. A hidden tab may therefore be out of date, and is brought up to date by the commit that
 * follows its selection.
 */
#include "features/profile/ProfileScreen.h"

#include "features/profile/ProfileAddressesScreen.h"
#include "features/profile/ProfileInfoScreen.h"
#include "features/profile/ProfileOrdersScreen.h"
#include "transport/ApiEvent.h"

namespace {
const QString kPageIndex = QStringLiteral("currentPageIndex");
} // namespace

ProfileScreen::ProfileScreen()
    : BaseScreen(Screens::PROFILE, "Profile/ProfileView"), m_info(new ProfileInfoScreen),
      m_orders(new ProfileOrdersScreen), m_addresses(new ProfileAddressesScreen)
{
    // The order has to match the `Tab` enum, because `shows` compares its values with the selected
    // index.
    m_tabs.addTab(m_info, "SCREEN_PROFILE_TITLE_INFO");
    m_tabs.addTab(m_orders, "SCREEN_PROFILE_TITLE_ORDERS");
    m_tabs.addTab(m_addresses, "SCREEN_PROFILE_TITLE_ADDRESSES");
    // The signal is not connected yet, so the first title is set by hand.
    showTitle();

    connect(&m_tabs, &TabNavigator::selectedIndexChanged, this, [this] {
        showTitle();
        m_tabs.selectedTab()->commitData();
    });
    connect(&m_tabs, &TabNavigator::reported, this, [this](const CustomEvent &event) { send(event.operation); });
}

void ProfileScreen::api_eventHandler(const ApiEvent &event)
{
    if (!isBuilt())
        return;
    const QString &code = event.resultCode;
    // This check does not end the handler: on the addresses tab either code also reaches the last
    // branch below, so the commit is followed by `checkLoadingStatus`.
    if ((code == "cus800" || code == "cus_1300") && shows(ADDRESSES))
        m_addresses->commitData();

    if (code == "prc200" || code == "prc300") {
        if (shows(INFO))
            m_info->commitData();
    } else if (code == "clc_200" || code == "clc_201") {
        if (shows(ORDERS))
            m_orders->commitData();
    } else if (shows(ADDRESSES)) {
        // Reached on the addresses tab by every result code other than the four tested above.
        m_addresses->checkLoadingStatus();
    }
}

void ProfileScreen::commitData()
{
    m_tabs.selectedTab()->commitData();
}

// Only the tab on show keeps its place; the others come back at the top.
QVariantMap ProfileScreen::screenProperties()
{
    // With the orders on show, this holds index 1, an empty map for the info tab and, added below,
    // the scroll position under the id of the orders tab.
    QVariantMap properties{{Screens::text(Screens::PROFILE_INFO), QVariantMap()}, {kPageIndex, m_tabs.selectedIndex()}};
    if (!shows(INFO)) {
        TabScreen *shown = m_tabs.selectedTab();
        properties.insert(Screens::text(shown->id()), shown->rows()->scrollPosition());
    }
    return properties;
}

void ProfileScreen::restoreProperties()
{
    // Selecting comes first, since the position below goes to whichever tab is then selected. A
    // missing index converts to 0, the info tab, whose stored empty map converts to the point (0,
    // 0).
    m_tabs.select(restoredProperties()[kPageIndex].toInt());
    TabScreen *shown = m_tabs.selectedTab();
    shown->rows()->setScrollPosition(restoredProperties()[Screens::text(shown->id())].toPointF());
}

void ProfileScreen::showTitle()
{
    setTitleKey(m_tabs.titleKeys().value(m_tabs.selectedIndex()));
}
