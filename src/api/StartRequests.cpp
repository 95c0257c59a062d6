#include "api/ApiRequests.h"

#include "core/Config.h"
#include "domain/account/MNotification.h"
#include "domain/place/Place.h"
#include "platform/DeviceManager.h"
#include "transport/ApiNames.h"

#include <QJsonArray>

namespace {

constexpr int kStartNotificationType = 2;

} // namespace

RequestModel ApiRequests::getObjects()
{
    Place::setOwnersInfo({});
    return send(ApiController::OWNER, ApiMethod::GET_OBJECTS, Signed::Never, Quiet);
}

RequestModel ApiRequests::getStartNotifications()
{
    return send(ApiService::NOTIFICATION, ApiMethod::GET_NOTIFICATIONS, Signed::Never, Quiet,
                {{"type", kStartNotificationType}, {"account", Config::holder()}});
}

RequestModel ApiRequests::setInfo(const StartNotification &notification)
{
    const QJsonObject item{
        {"id", notification.id}, {"state", Config::notification_state_read}, {"type", kStartNotificationType}};
    return send(ApiService::NOTIFICATION, ApiMethod::SET_INFO, Signed::Never, Quiet, {{"items", QJsonArray{item}}});
}

RequestModel ApiRequests::dvc_register()
{
    const auto push = DeviceManager::shared().fcm();
    // It has a uid of its own. Always signed, it can wait for a refreshed token; without one, a second registration
    // waiting would find the first one's record and be dropped, and the server would keep the older push token.
    return send("DeviceController", ApiMethod::REGISTER, Signed::Always, Quiet,
                {{"fcmToken", push.token}, {"fcmStatus", push.state}});
}

RequestModel ApiRequests::registerNotifications(const QString &token, int status)
{
    return send(ApiController::NOTIFICATION, ApiMethod::REGISTER, Signed::WhileAuthed, Quiet,
                {{"nToken", token}, {"nStatus", status}});
}
