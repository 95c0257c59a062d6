/*
 * Links the push service to the server and to the popups. The service's signals drive everything:
 * a change of permission leads to a token request, a permission request or a report of refusal; a
 * token or a failure is reported to the server; a message is parsed, checked against the session
 * and shown according to its type.
 */
#include "app/PNotifications.h"

#include "api/ApiRequests.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "core/SessionManager.h"
#include "features/notices/NotificationPopups.h"
#include "features/orders/OrderReviewPopup.h"
#include "platform/DeviceManager.h"
#include "platform/DialogExtension.h"
#include "ui/popups/PopupLayer.h"

namespace {

void report(const QString &token, int state)
{
    // The registration takes no arguments, so token and state are put into DeviceManager first.
    // Without permission or after a failure the token is empty and the state tells why.
    DeviceManager::shared().setFcm(token, state);
    ApiRequests::dvc_register();
}

void show(const MNotification &message)
{
    switch (message.documentType) {
    case Config::notification_type_full_page:
    case Config::notification_type_open_news:
        PopupLayer::open<NotificationFullPagePopup>(message);
        break;
    case Config::notification_type_alert:
    case Config::notification_type_order_status:
        DialogExtension::shared().showAlert(message.title, message.text, translate("dialog_button_close"));
        break;
    case Config::notification_type_review:
        OrderReviewPopup::openFor(message.orderId);
        break;
    case Config::notification_type_bonus:
        PopupLayer::open<NotificationLoyaltyPopup>(message);
        break;
    // A type not listed shows nothing, though its uid is already recorded as received.
    default:
        break;
    }
}

void receive(const QByteArray &payload)
{
    const QJsonValue record = Json::parse(payload);
    // A payload that is not a JSON object is dropped without a word.
    if (!record.isObject())
        return;
    const MNotification message = MNotification::fromJson(record.toObject());
    const QString key = Config::user_defaults_notification(message.uid);
    // The uid is the key: of two deliveries with the same uid, the second stops here, even if its
    // text differs.
    if (SessionManager::shared().getValueForKey(key).isValid())
        return;
    // Recorded before it is shown, so a repeat arriving while the popup is open is dropped too.
    SessionManager::shared().setValueForKey(key, QVariant::fromValue(message));
    show(message);
}

} // namespace

void PNotifications::init(std::unique_ptr<PushService> service)
{
    m_service = std::move(service);
    if (!m_service)
        return;

    connect(m_service.get(), &PushService::authorisationChanged, this, &PNotifications::followAuthorisation);
    connect(m_service.get(), &PushService::tokenIssued, this,
            [](const QString &token) { report(token, Config::notification_state_ok); });
    connect(m_service.get(), &PushService::registrationFailed, this,
            [] { report({}, Config::notification_state_failed); });
    connect(m_service.get(), &PushService::messageReceived, this, receive);
    // Comes after the connections, so that a signal sent during the setup is not lost.
    m_service->setup();

    // The signal tells only of changes, so the status at the start is handled by hand.
    followAuthorisation(m_service->authorisation());
    if (DeviceManager::shared().isIos())
        m_service->setBadgeNumber(0);
}

void PNotifications::onActivate()
{
    // Null when init was given no service or has not run yet.
    if (m_service)
        m_service->requestToken();
}

// Runs only from init, past its null check, and from the service's own signal, so m_service is
// set. An undecided guest is asked first; the answer comes back through authorisationChanged and
// passes here again, now as Authorised or Denied.
void PNotifications::followAuthorisation(PushService::Authorisation status)
{
    switch (status) {
    case PushService::Authorisation::Authorised:
        m_service->requestToken();
        break;
    case PushService::Authorisation::NotDetermined:
        m_service->requestAuthorisation();
        break;
    case PushService::Authorisation::Denied:
        report({}, Config::notification_state_not_enabled);
        break;
    }
}
