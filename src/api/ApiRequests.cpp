/*
 * Stamps a request envelope with the common fields, signs it when its flag asks for that, files it
 * and hands it to the transport. The calls narrow down to one path: sendIfAuthed checks the
 * sign-in and passes on to send, which makes the envelope and passes it to sendRequest. The order
 * inside sendRequest matters: the signature covers the time, so stamping comes before signing, and
 * filing comes after both so that the record matches what goes out.
 */
#include "api/ApiRequests.h"

#include "api/BusyLoader.h"
#include "core/Clock.h"
#include "core/Config.h"
#include "core/DateTime.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "core/SHA.h"
#include "core/StringFormatter.h"
#include "domain/account/AuthManager.h"
#include "domain/place/Place.h"
#include "platform/DeviceManager.h"
#include "transport/ApiManager.h"
#include "transport/RequestManager.h"

#include <QRandomGenerator>

namespace {

// The random digits keep two requests of one millisecond from sharing a signature.
QString timeText(const QDateTime &now)
{
    // Gives 0 to 9999, padded to four places: 42 drawn at millisecond 1700000000000 makes
    // "1700000000000.0042".
    const int digits = QRandomGenerator::global()->bounded(10'000);
    return QString("%1.%2").arg(now.toMSecsSinceEpoch()).arg(digits, 4, 10, QChar('0'));
}

} // namespace

RequestModel ApiRequests::sendRequest(RequestModel envelope, const QString &url, const QString &requestMethod)
{
    const QDateTime now = Clock::now();
    // The insertions below replace earlier values, so an envelope that is sent again gets a fresh
    // time and, if signed, a fresh signature.
    QJsonObject &data = envelope.data;
    data.insert("holder", QJsonObject{{"id", Config::holder()}});
    data.insert("owner", QJsonObject{{"id", ownerId()}});
    data.insert("lang", LocalesManager::shared().current());
    data.insert("time", timeText(now));
    data.insert("timestamp", DateTime::getUtcTimestampFromDate(now));
    // Qt counts seconds east of UTC, while the field holds minutes with the opposite sign: UTC+3
    // is 10800 and goes out as -180.
    data.insert("timezoneOffset", -now.offsetFromUtc() / 60);
    data.insert("clientInfo", QString::fromUtf8(Json::serialize(DeviceManager::shared().device().toJson())));
    if (envelope.isSigned)
        envelope = sign(envelope);

    // Has to be asked before the registration below, which files this same uid.
    const bool wasFiled = RequestManager::getRequest(envelope.uid).has_value();
    RequestManager::registerRequest(envelope, nullptr, {}, {}, url, requestMethod);
    ApiManager::send(envelope, requestMethod, url);
    // A request sent again, also by an alert's repeat, is on the busy popup once: without it the screen below would
    // take taps while the repeat is on its way, and the guest could send the order or the payment a second time.
    if (envelope.isBusy && !wasFiled && m_busyLoader)
        m_busyLoader->request(envelope);
    return envelope;
}

RequestModel ApiRequests::sign(RequestModel envelope)
{
    const MAuth &auth = AuthManager::shared().auth();
    const QString phoneDigest = SHA::getSHA256(StringFormatter::getPlusPhoneNumber(auth.login));
    // The parts are joined without separators, so their order and exact text decide the digest.
    // The time is read back from the data and must be the very string that is sent.
    const QString signedText = envelope.service + envelope.method + envelope.data.value("time").toString() +
                               auth.token + phoneDigest + auth.session + SHA::getSHA256(auth.password);
    envelope.data.insert("token", auth.token);
    envelope.data.insert("signature", SHA::getSHA256(signedText));
    return envelope;
}

RequestModel ApiRequests::send(const QString &service, const QString &method, Signed signing, bool busy,
                               const QJsonObject &data)
{
    // WhileAuthed is settled here, once: the envelope keeps a plain flag, and a later resend
    // through sendRequest does not look at the sign-in again.
    const bool isSigned =
        signing == Signed::Always || (signing == Signed::WhileAuthed && AuthManager::shared().isAuthed());
    RequestModel envelope = RequestModel::make(service, method, data, isSigned);
    envelope.isBusy = busy;
    return sendRequest(envelope);
}

ApiRequests::Sent ApiRequests::sendIfAuthed(const QString &service, const QString &method, bool busy,
                                            const QJsonObject &data)
{
    if (!AuthManager::shared().isAuthed())
        return std::nullopt;
    return send(service, method, Signed::Always, busy, data);
}

QJsonValue ApiRequests::ownerId()
{
    const QString id = Place::ownerInfo().id;
    // An empty id becomes a JSON null, so the "owner" field is still sent, and callers can test
    // for a missing owner with isNull().
    return id.isEmpty() ? QJsonValue() : QJsonValue(id);
}
