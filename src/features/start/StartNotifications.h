#pragma once

#include "domain/account/MNotification.h"
#include "ui/popups/BasePopup.h"

/// The holder's start notifications, one full-stage picture after the other. The guest leaves only by the button.
class StartNotifications : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the start-up chain")
    Q_PROPERTY(QString picture READ picture NOTIFY pageChanged)
    Q_PROPERTY(bool isLastPage READ isLastPage NOTIFY pageChanged)

public:
    explicit StartNotifications(QList<StartNotification> notifications);

    QString picture() const { return m_notifications.value(m_currentIndex).imgUrl; }
    bool isLastPage() const { return m_currentIndex + 1 >= m_notifications.size(); }

    /// Marks the page as read and moves on.
    Q_INVOKABLE void next();
    void this_backHandler() override {}

signals:
    void pageChanged();

private:
    QList<StartNotification> m_notifications;
    int m_currentIndex = 0;
};
