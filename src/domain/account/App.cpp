#include "domain/account/App.h"

#include "core/Config.h"
#include "core/DocumentsManager.h"
#include "core/Json.h"
#include "core/WebAddress.h"
#include "domain/account/User.h"
#include "domain/order/CurrentOrder.h"

#include <QUrl>

namespace {

const QString CLIENT = "client";
const QString CURRENT_ORDER = "orderAddress";
const QString OWNER_ID = "ownerId";
const QString CUSTOM_SERVER = "customServer";

std::optional<QString> textOrNone(const QJsonValue &value)
{
    return value.isString() || value.isDouble() ? std::optional(Json::text(value)) : std::nullopt;
}

QJsonValue textOrNull(const std::optional<QString> &text)
{
    return text ? QJsonValue(*text) : QJsonValue();
}

} // namespace

void App::readFromStorage()
{
    if (m_fileName.isEmpty())
        return;

    const QJsonObject state = DocumentsManager::shared().read(m_fileName).toObject();
    if (state.contains(CLIENT))
        User::setClient(ClientModel::fromJson(state[CLIENT].toObject()));
    if (state[CURRENT_ORDER].isObject())
        CurrentOrder::setDataFromSave(state[CURRENT_ORDER].toObject());
    if (state.contains(OWNER_ID))
        m_storedOwnerId = textOrNone(state[OWNER_ID]);
    if (state.contains(CUSTOM_SERVER))
        m_customServer = textOrNone(state[CUSTOM_SERVER]);
    m_serverAtStart = m_customServer.value_or(QString());
}

void App::writeToStorage()
{
    if (m_fileName.isEmpty())
        return;

    const QJsonObject state{
        {CLIENT, User::client().toJson()},
        {CURRENT_ORDER, CurrentOrder::getDataToSave()},
        {OWNER_ID, textOrNull(m_storedOwnerId)},
        {CUSTOM_SERVER, textOrNull(m_customServer)},
    };
    DocumentsManager::shared().write(m_fileName, state);
}

// Anything else in the stored file would make every request fail, so that the start could never end.
bool App::isServerAddress(const QString &address)
{
    return WebAddress::isValid(QUrl(address, QUrl::StrictMode));
}

QString App::apiUrl()
{
    // A stored server that is no web address would fail every request, and the switch that could undo it opens only
    // after a finished start: the app would never start again.
    return isServerAddress(m_serverAtStart) ? m_serverAtStart : Config::API_URL();
}
