#pragma once

#include "core/Scheduler.h"
#include "ui/navigation/TabScreen.h"

/// The news tab of the main screen. Its rows are made at its first fill and from then on only refreshed in place, once
/// a second, so that the countdowns follow the clock.
class MainNewsScreen : public TabScreen {
public:
    MainNewsScreen();

    void commitData() override;

private:
    /// The next refresh of the rows, a second after the last one.
    PendingCall m_refresh;
};
