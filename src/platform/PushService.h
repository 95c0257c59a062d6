#pragma once

#include <QObject>

/// The device's push messaging. Every request is answered later, by a signal.
class PushService : public QObject {
    Q_OBJECT

public:
    enum class Authorisation { NotDetermined, Authorised, Denied };

    /// From now on, a message that arrives while the app runs comes here instead of to the system's tray.
    virtual void setup() = 0;
    virtual Authorisation authorisation() const = 0;
    virtual void requestAuthorisation() = 0;
    virtual void requestToken() = 0;
    /// iOS only.
    virtual void setBadgeNumber(int /*number*/) {}

signals:
    void authorisationChanged(PushService::Authorisation status);
    /// Also when the service replaces the token by itself.
    void tokenIssued(const QString &token);
    void registrationFailed();
    /// It has arrived while the app runs, or the guest has tapped it in the tray. One message may come both ways.
    void messageReceived(const QByteArray &payload);
};
