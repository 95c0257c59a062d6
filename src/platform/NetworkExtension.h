#pragma once

#include <QObject>
#include <QString>

#include <optional>

/// Keeps `isConnectedNetwork` of DeviceManager up to date, and posts `event_network` on the bus when it changes.
class NetworkExtension {
public:
    static inline const QString event_network = QStringLiteral("event_network");

    static NetworkExtension &shared();

    /// Evaluates now, and on a phone after every change of its network.
    void init();
    /// Evaluates again: changes may be missed while the app is in the background.
    void check();

    /// Lets a test say what a phone's network is like, as a `kNetwork` value of DeviceManager. After `init` it takes
    /// effect at once.
    void simulate(int state);

private:
    NetworkExtension() = default;
    int evaluate() const;

    bool m_isStarted = false;
    std::optional<int> m_simulated;
    QObject m_subscriptions;
};
