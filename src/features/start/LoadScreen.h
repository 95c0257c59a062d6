#pragma once

#include "ui/navigation/StackScreen.h"

/// Stands while the start-up chain runs, and shows how it failed. It reports "REPEAT" on a tap, and by itself when a
/// lost network is back.
class LoadScreen : public StackScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool canRepeat READ canRepeat NOTIFY stateChanged)
    Q_PROPERTY(QString messageKey READ messageKey NOTIFY stateChanged)

public:
    LoadScreen();

    /// One of the `app_state_` texts of `Config`.
    QString currentState() const { return m_state; }
    void setCurrentState(const QString &state);
    /// The state that fits a failed transfer: it depends on whether the device has a network.
    static QString failureState();

    bool isLoading() const;
    bool canRepeat() const;
    QString messageKey() const;
    Q_INVOKABLE void repeat() { send(Operations::REPEAT); }

    void api_eventHandler(const ApiEvent &event) override;

signals:
    void stateChanged();

private:
    void setInternetStatus(bool isConnected);

    QString m_state;
    /// The last known state: another value leaves its message and spinner standing.
    QString m_shown;
};
