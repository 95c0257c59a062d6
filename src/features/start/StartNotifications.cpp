/*
 * Reports each page through `setInfo` as the guest leaves it, then shows the next or closes.
 */
#include "features/start/StartNotifications.h"

#include "api/ApiRequests.h"

StartNotifications::StartNotifications(QList<StartNotification> notifications)
    : BasePopup(Screens::POPUP_START_NOTIFICATIONS, "Start/StartNotificationsView", PopupStyle::fullStage()),
      m_notifications(std::move(notifications))
{
}

void StartNotifications::next()
{
    // The index stays on the last page, so another tap during closing would report that page
    // again.
    if (isClosing())
        return;
    ApiRequests::setInfo(m_notifications.value(m_currentIndex));
    if (isLastPage()) {
        hide();
        return;
    }
    ++m_currentIndex;
    emit pageChanged();
}
