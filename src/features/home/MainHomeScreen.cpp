#include "features/home/MainHomeScreen.h"

#include "api/ApiRequests.h"
#include "core/Config.h"
#include "core/Scheduler.h"
#include "features/home/MainHomeDp.h"
#include "transport/ApiEvent.h"
#include "transport/ApiNames.h"

using namespace std::chrono_literals;

namespace {
constexpr auto kSlideFade = 300ms;
}

MainHomeScreen::MainHomeScreen()
    : TabScreen(Screens::MAIN_HOME, "Home/MainHomeView", VerticalLayoutBuilder().setPadding(8).build()),
      m_refresh(1s, this, [this] { updateData(); })
{
}

// The refresh and the banner's timer die with the tab, which goes when another tab is shown.
void MainHomeScreen::updateData()
{
    if (rows()->count() == 0)
        m_news = MainHomeDp::news();
    MainHomeDp::update(*rows(), m_news);
    m_refresh.arm();
    if (std::exchange(m_isStarted, true))
        return;
    if (m_news.size() < 2 || rows()->indexOfKey(MainHomeDp::kNewsBanner) < 0)
        return;
    // Each slide stays for the delay and then takes the fade to give way to the next.
    const std::chrono::seconds shown(Config::newsTimerDelay);
    Scheduler::after(shown, this, [this, shown] {
        turnNews();
        Scheduler::every(shown + kSlideFade, this, [this] { turnNews(); });
    });
}

void MainHomeScreen::api_eventHandler(const ApiEvent &event)
{
    const RequestModel &request = event.request;
    const bool isLoyalty =
        request.service == ApiController::LOYALTY &&
        (request.method == ApiMethod::GET_TRANSACTIONS || request.method == ApiRequests::method_get_balance);
    const bool isProfile = request.service == ApiController::PROFILE && request.method == ApiMethod::GET_PROFILE;
    if (rows()->count() > 0 && (isLoyalty || isProfile))
        updateData();
}

// Only the banners change, each of them, since a section may stand twice.
void MainHomeScreen::turnNews()
{
    const std::optional<Row> banner = MainHomeDp::newsBanner(m_news, ++m_newsTurn);
    if (!banner)
        return;
    Rows shown = rows()->rows();
    for (Row &row : shown) {
        if (row.key == MainHomeDp::kNewsBanner)
            row = *banner;
    }
    rows()->setRows(shown);
}

void MainHomeScreen::scrollToMenu()
{
    rows()->scrollToRow(std::max(0, rows()->indexOfKey(Config::content_main_menu)));
}
