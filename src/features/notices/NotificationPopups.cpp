/*
 * Popups that show one notification, each with its own copy of it. They differ in view and frame:
 * the loyalty card is a dialog, while the full page covers the stage.
 */
#include "features/notices/NotificationPopups.h"

#include "domain/catalogue/CurrenciesManager.h"
#include "platform/DeviceManager.h"
#include "ui/popups/PopupLayer.h"

#include <algorithm>

namespace {

PopupStyle cardStyle()
{
    const DeviceManager &device = DeviceManager::shared();
    // On a tablet the dialog gets a quarter of the stage's width, so 256 for a stage of 1024.
    return PopupStyle::dialog(device.isTablet() ? device.stageWidth() / 4 : 20);
}

} // namespace

NotificationPopup::NotificationPopup(MNotification notification, const QString &view, PopupStyle style)
    : BasePopup(Screens::NONE, view, std::move(style)), m_notification(std::move(notification))
{
}

QString NotificationPopup::amount() const
{
    return CurrenciesManager::shared().getPriceStringWithout(m_notification.sum);
}

NotificationLoyaltyPopup::NotificationLoyaltyPopup(const MNotification &notification)
    : NotificationPopup(notification, "Notices/NotificationLoyaltyView", cardStyle())
{
}

NotificationFullPagePopup::NotificationFullPagePopup(const MNotification &notification)
    : NotificationPopup(notification, "Notices/NotificationFullPageView", PopupStyle::fullStage())
{
}

void NotificationFullPagePopup::this_backHandler()
{
    const QList<BasePopup *> open = PopupLayer::opened<BasePopup>();
    // This page answers false itself, so it can't satisfy the test on its own account.
    if (std::ranges::any_of(open, &BasePopup::answersBackKey))
        hide();
}
