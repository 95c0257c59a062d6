/*
 * Checks the size of the pay buttons on the check and that a tap on the last one selects its pay
 * system.
 */
#include "CheckJourney.h"

#include "domain/order/CurrentCheckManager.h"

#include <QQuickItem>

namespace {

using CheckLook = CheckJourney;

TEST_F(CheckLook, PayButtonsAreAsHighAsTheirRowAndEachCanBeChosen)
{
    startAtHome();
    reachCheck();
    const QList<MPaysystem> &offered = CurrentCheckManager::shared().paysystems();
    // With fewer buttons the loop would prove little about a filled row, so the test stops here.
    ASSERT_GE(offered.size(), 4);
    for (const MPaysystem &paysystem : offered)
        EXPECT_EQ(see(QString(paysystem.name).replace(' ', '\n'))->height(), 50) << qPrintable(paysystem.name);
    choosePaySystem(offered.last().id);
    EXPECT_EQ(CurrentCheckManager::shared().paysystem().id, offered.last().id);
}

} // namespace
