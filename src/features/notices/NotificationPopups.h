#pragma once

#include "domain/account/MNotification.h"
#include "ui/popups/BasePopup.h"

/// Shows one push message, and only closes.
class NotificationPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened for a push message")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString picture READ picture CONSTANT)
    Q_PROPERTY(QString amount READ amount CONSTANT)

public:
    QString title() const { return m_notification.title; }
    QString text() const { return m_notification.text; }
    QString picture() const { return m_notification.image; }
    QString amount() const;

protected:
    NotificationPopup(MNotification notification, const QString &view, PopupStyle style);

    void reportClosed() override {}

private:
    MNotification m_notification;
};

/// A small card that announces bonus points.
class NotificationLoyaltyPopup : public NotificationPopup {
    Q_OBJECT

public:
    explicit NotificationLoyaltyPopup(const MNotification &notification);
};

/// A picture, a title and a text that cover the stage.
class NotificationFullPagePopup : public NotificationPopup {
    Q_OBJECT

public:
    explicit NotificationFullPagePopup(const MNotification &notification);

    /// The page has no back key of its own: the key closes it only for an open popup that answers the key.
    void this_backHandler() override;
    bool answersBackKey() const override { return false; }
};
