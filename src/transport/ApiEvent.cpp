/*
 * Turns the end of a call into an ApiEvent, from the reply's body or from a fault, with the
 * request copied in so that the event stands by itself.
 */
#include "transport/ApiEvent.h"

#include "core/Json.h"

ApiEvent ApiEvent::fromReply(const RequestModel &request, const QByteArray &body)
{
    const QJsonValue reply = Json::parse(body);
    const QJsonValue code = reply["resultCode"];
    return {.type = Json::isTrue(reply) ? SUCCESS : DATA_ERROR,
            .resultCode = Json::text(code, code.isDouble() ? "0" : ""),
            .uid = request.uid,
            .request = request,
            .data = Json::isTrue(reply["data"]) ? reply["data"] : reply};
}

// `resultCode` stays empty here. A status of 503 arrives as the number 503 under "statusCode" in
// `data`.
ApiEvent ApiEvent::fromFault(const RequestModel &request, int statusCode, const QString &faultCode)
{
    return {.type = FAULT_ERROR,
            .uid = request.uid,
            .request = request,
            .data = QJsonObject{{"statusCode", statusCode}, {"faultCode", faultCode}}};
}
