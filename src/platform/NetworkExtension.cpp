/*
 * Works out a network state, from the simulated value or from Qt's network information, and hands
 * it to DeviceManager, which holds the only copy. `init`, the two Qt signals and `simulate` all go
 * through `check`, which stays silent when the fresh value equals the stored one.
 */
#include "platform/NetworkExtension.h"

#include "core/NativeDispatcher.h"
#include "platform/DeviceManager.h"

#include <QNetworkInformation>

namespace {

int stateOf(const QNetworkInformation *network)
{
    if (!network)
        return DeviceManager::kNetworkUnknown;
    if (network->transportMedium() == QNetworkInformation::TransportMedium::Cellular)
        return DeviceManager::kNetworkCellular;
    using enum QNetworkInformation::Reachability;
    // An unknown reachability counts as no network, while a merely local one counts as reachable.
    const bool isReachable = network->reachability() != Disconnected && network->reachability() != Unknown;
    return isReachable ? DeviceManager::kNetworkReachable : DeviceManager::kNetworkNone;
}

} // namespace

NetworkExtension &NetworkExtension::shared()
{
    static NetworkExtension extension;
    return extension;
}

void NetworkExtension::init()
{
    // `!m_simulated` asks whether a value was set, not what it is: a state simulated before `init`
    // keeps Qt's backend from being loaded.
    const bool needsNetwork = DeviceManager::shared().isMobile() && !m_simulated;
    if (needsNetwork && QNetworkInformation::loadDefaultBackend()) {
        const QNetworkInformation *network = QNetworkInformation::instance();
        QObject::connect(network, &QNetworkInformation::reachabilityChanged, &m_subscriptions, [this] { check(); });
        QObject::connect(network, &QNetworkInformation::transportMediumChanged, &m_subscriptions, [this] { check(); });
    }
    m_isStarted = true;
    check();
}

void NetworkExtension::check()
{
    const int state = evaluate();
    if (state == DeviceManager::shared().isConnectedNetwork())
        return;
    // Stored before the event is posted, so that a receiver which asks DeviceManager finds the new
    // state.
    DeviceManager::shared().setIsConnectedNetwork(state);
    NativeDispatcher::shared().post(event_network);
}

void NetworkExtension::simulate(int state)
{
    m_simulated = state;
    if (m_isStarted)
        check();
}

int NetworkExtension::evaluate() const
{
    if (!DeviceManager::shared().isMobile())
        return DeviceManager::kNetworkUnknown;
    if (m_simulated)
        return *m_simulated;
    return stateOf(QNetworkInformation::instance());
}
