/*
 * Sends envelopes through HttpTransfer and turns what comes back into events for a single
 * listener. `send` records the transfer in `pendingCalls`; its `finished` signal leads to
 * `deliver` and then removes the record, while `cancel` looks the record up by uid. The base
 * address, the listener and the records are shared by the whole process and have no lock, so calls
 * belong on one thread.
 */
#include "transport/ApiManager.h"

#include "core/Json.h"
#include "transport/HttpTransfer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrlQuery>

#include <algorithm>

namespace {

struct PendingCall {
    // Not unique in the list: an envelope that is sent twice has two records with the same uid,
    // told apart by their transfers.
    QString uid;
    HttpTransfer *transfer;
};

QString baseUrl;
QList<PendingCall> pendingCalls;
// Becomes null when the context is destroyed, and from then on outcomes are dropped.
QPointer<QObject> listenerContext;
std::function<void(const ApiEvent &)> callbackListener;

void deliver(const RequestModel &request, const HttpResult &result)
{
    if (!listenerContext || !callbackListener)
        return;
    // A copy, because the listener may replace itself.
    const auto listener = callbackListener;
    listener(result.isOk() ? ApiEvent::fromReply(request, result.body)
                           : ApiEvent::fromFault(request, result.status, result.faultCode()));
}

// Adds to a query that the address has already. Strings go in bare and other values as JSON: {"a":
// "x", "b": [1, 2]} on "?k=1" gives k=1, a=x and b=[1,2].
QString withQuery(const QString &address, const RequestModel &request)
{
    QUrl url(address);
    QUrlQuery query(url);
    const QJsonObject envelope = request.toJson();
    for (auto member = envelope.begin(); member != envelope.end(); ++member) {
        const QJsonValue value = member.value();
        query.addQueryItem(member.key(),
                           value.isString() ? value.toString() : QString::fromUtf8(Json::serialize(value)));
    }
    url.setQuery(query);
    return url.toString();
}

} // namespace

void ApiManager::init(const QString &url)
{
    baseUrl = url;
}

void ApiManager::setCallbackListener(QObject *context, std::function<void(const ApiEvent &)> listener)
{
    listenerContext = context;
    callbackListener = std::move(listener);
}

void ApiManager::send(const RequestModel &request, const QString &requestMethod, const QString &url)
{
    const QString address = url.isEmpty() ? baseUrl : url;
    HttpTransfer *transfer = nullptr;
    if (requestMethod == QStringLiteral("POST")) {
        transfer = HttpTransfer::postJson(address, Json::serialize(request.toJson()), TransferLimits::reply,
                                          QCoreApplication::instance());
    } else {
        transfer = HttpTransfer::get(withQuery(address, request), TransferLimits::reply, QCoreApplication::instance());
    }
    pendingCalls.append({request.uid, transfer});
    // The request is captured by value, since the caller's envelope may be gone when the reply
    // comes.
    QObject::connect(transfer, &HttpTransfer::finished, transfer, [request, transfer](const HttpResult &result) {
        deliver(request, result);
        // Only now, so that the listener may still cancel by this uid without hitting a later sending of the envelope.
        pendingCalls.removeIf([transfer](const PendingCall &call) { return call.transfer == transfer; });
    });
}

void ApiManager::cancel(const QString &uid)
{
    const auto call = std::ranges::find(pendingCalls, uid, &PendingCall::uid);
    if (call == pendingCalls.end())
        return;
    // The iterator stays valid only as long as this does not emit `finished` at once, because that
    // handler changes the list too.
    call->transfer->cancel();
    pendingCalls.erase(call);
}

// No record is made, so `cancel` cannot reach this transfer, and nothing is connected that would
// tell the listener.
void ApiManager::visit(const QString &url)
{
    HttpTransfer::get(url, TransferLimits::reply, QCoreApplication::instance());
}
