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

    /// The server whose reach matters: the one that requests go to. A server on this machine, or none at all, needs no
    /// network. Takes effect at the next evaluation.
    void setServer(const QString &url) { m_server = url; }

    /// Lets a test say what a phone's network is like, as a `kNetwork` value of DeviceManager. After `init` it takes
    /// effect at once.
    void simulate(int state);

private:
    NetworkExtension() = default;
    int evaluate() const;
    bool needsNoNetwork() const;

    bool m_isStarted = false;
    std::optional<int> m_simulated;
    QString m_server;
    QObject m_subscriptions;
};
