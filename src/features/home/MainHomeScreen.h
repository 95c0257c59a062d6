#pragma once

#include "core/Scheduler.h"
#include "domain/catalogue/NewsManager.h"
#include "ui/navigation/TabScreen.h"

struct ApiEvent;

/// The home tab of the main screen. Its rows are made at its first fill and from then on only refreshed in place. It
/// turns the news banner while there are news to turn to.
class MainHomeScreen : public TabScreen {
public:
    MainHomeScreen();

    void commitData() override { updateData(); }
    /// Refreshes the rows, and keeps them refreshing once a second.
    void updateData();
    void scrollToMenu();
    /// A new balance or profile shows at once.
    void api_eventHandler(const ApiEvent &event);

private:
    void turnNews();

    /// Those of the banner, as they were when the rows were made.
    QList<MNews> m_news;
    int m_newsTurn = 0;
    bool m_isStarted = false;
    /// The next refresh of the rows, a second after the last one.
    PendingCall m_refresh;
};
