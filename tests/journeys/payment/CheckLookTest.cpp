#include "CheckJourney.h"

#include "domain/order/CurrentCheckManager.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

using CheckLook = CheckJourney;

TEST_F(CheckLook, ThePaymentButtonsShareAPhonesWidthInsteadOfRunningOffIt)
{
    startAtHome();
    reachCheck();
    const QList<MPaysystem> &offered = CurrentCheckManager::shared().paysystems();
    ASSERT_GE(offered.size(), 4);
    for (const MPaysystem &paysystem : offered) {
        const QQuickItem *button = see(QString(paysystem.name).replace(' ', '\n'));
        EXPECT_LE(button->mapRectToScene(button->boundingRect()).right(), window()->width())
            << qPrintable(paysystem.name);
    }
}

} // namespace
