#include "features/start/LoadScreen.h"

#include "core/Config.h"
#include "core/NativeDispatcher.h"
#include "platform/DeviceManager.h"
#include "platform/NetworkExtension.h"
#include "transport/ApiEvent.h"

namespace {

bool isConnected()
{
    return DeviceManager::shared().isConnectedNetwork() != DeviceManager::kNetworkNone;
}

} // namespace

LoadScreen::LoadScreen() : StackScreen(Screens::LOAD, "Start/LoadView"), m_state(Config::app_state_loading)
{
    NativeDispatcher::shared().addObserver(NetworkExtension::event_network, this,
                                           [this] { setInternetStatus(isConnected()); });
}

void LoadScreen::setCurrentState(const QString &state)
{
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
    return m_state == Config::app_state_loading;
}

bool LoadScreen::canRepeat() const
{
    return !isLoading() && m_state != Config::app_state_critical_error;
}

QString LoadScreen::messageKey() const
{
    if (m_state == Config::app_state_internet_connection_error)
        return "SCREEN_LOAD_MESSAGE_STATE_INTERNET_CONNECTION_ERROR";
    if (m_state == Config::app_state_repeat)
        return "SCREEN_LOAD_MESSAGE_STATE_REPEAT";
    if (m_state == Config::app_state_critical_error)
        return "SCREEN_LOAD_MESSAGE_STATE_CRITICAL_ERROR";
    return "SCREEN_LOAD_MESSAGE_STATE_LOADING";
}

void LoadScreen::setInternetStatus(bool isConnected)
{
    if (!isConnected)
        setCurrentState(Config::app_state_internet_connection_error);
    else if (m_state == Config::app_state_internet_connection_error)
        repeat();
}
