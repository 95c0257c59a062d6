#include "transport/ApiManager.h"

#include "core/Json.h"
#include "transport/HttpTransfer.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {

struct PendingCall {
    QString uid;
    HttpTransfer *transfer;
};

QString baseUrl;
QList<PendingCall> pendingCalls;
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

void ApiManager::send(const RequestModel &request)
{
    HttpTransfer *transfer = HttpTransfer::postJson(baseUrl, Json::serialize(request.toJson()), TransferLimits::reply,
                                                    QCoreApplication::instance());
    pendingCalls.append({request.uid, transfer});
    QObject::connect(transfer, &HttpTransfer::finished, transfer, [request, transfer](const HttpResult &result) {
        pendingCalls.removeIf([transfer](const PendingCall &call) { return call.transfer == transfer; });
        deliver(request, result);
    });
}

void ApiManager::cancel(const QString &uid)
{
    const auto call = std::ranges::find(pendingCalls, uid, &PendingCall::uid);
    if (call == pendingCalls.end())
        return;
    call->transfer->cancel();
    pendingCalls.erase(call);
}

void ApiManager::visit(const QString &url)
{
    HttpTransfer::get(url, TransferLimits::reply, QCoreApplication::instance());
}
