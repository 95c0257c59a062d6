/*
 * Tracks the start-up state and derives the message, the spinner and the repeat button from it.
 * States arrive through `setCurrentState`, from failed server events and from network changes.
 * `m_state` takes whatever is set, while `m_shown` follows only states that have a message.
 */
#include "features/start/LoadScreen.h"

#include "core/Config.h"
#include "core/NativeDispatcher.h"
#include "platform/DeviceManager.h"
#include "platform/NetworkExtension.h"
#include "transport/ApiEvent.h"

#include <QHash>

namespace {

/// The message of each known state, "" for any other.
QString messageKeyOf(const QString &state)
{
    static const QHash<QString, QString> keys = {
        {Config::app_state_loading, "SCREEN_LOAD_MESSAGE_STATE_LOADING"},
        {Config::app_state_internet_connection_error, "SCREEN_LOAD_MESSAGE_STATE_INTERNET_CONNECTION_ERROR"},
        {Config::app_state_repeat, "SCREEN_LOAD_MESSAGE_STATE_REPEAT"},
        {Config::app_state_critical_error, "SCREEN_LOAD_MESSAGE_STATE_CRITICAL_ERROR"},
    };
    // An absent key yields an empty string, by which `setCurrentState` recognises an unknown
    // state.
    return keys.value(state);
}

bool isConnected()
{
    return DeviceManager::shared().isConnectedNetwork() != DeviceManager::kNetworkNone;
}

} // namespace

LoadScreen::LoadScreen()
    : StackScreen(Screens::LOAD, "Start/LoadView"), m_state(Config::app_state_loading), m_shown(m_state)
{
    NativeDispatcher::shared().addObserver(NetworkExtension::event_network, this,
                                           [this] { setInternetStatus(isConnected()); });
}

void LoadScreen::setCurrentState(const QString &state)
{
    // Updated before the signal, since the getters that the view then reads depend on it.
    if (!messageKeyOf(state).isEmpty())
        m_shown = state;
    // `std::exchange` stores the new state and returns the old one, so setting the same state
    // twice signals once.
    if (std::exchange(m_state, state) != state)
        emit stateChanged();
}

QString LoadScreen::failureState()
{
    return isConnected() ? Config::app_state_repeat : Config::app_state_internet_connection_error;
}

void LoadScreen::api_eventHandler(const ApiEvent &event)
{
    if (event.type != ApiEvent::SUCCESS)
        setCurrentState(failureState());
}

bool LoadScreen::isLoading() const
{
    return m_shown == Config::app_state_loading;
}

bool LoadScreen::canRepeat() const
{
    return !isLoading() && m_state != Config::app_state_critical_error;
}

QString LoadScreen::messageKey() const
{
    return messageKeyOf(m_shown);
}

void LoadScreen::setInternetStatus(bool isConnected)
{
    // A lost network replaces whatever state stands. A network that is back repeats only from the
    // connection error, so a change of network during loading, or after a critical error, starts
    // nothing by itself.
    if (!isConnected)
        setCurrentState(Config::app_state_internet_connection_error);
    else if (m_state == Config::app_state_internet_connection_error)
        repeat();
}
