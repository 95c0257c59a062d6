#include "domain/account/MNotification.h"

#include "core/Json.h"

namespace {

/// A sum of 0, also written as text, passes on to the next source.
double nonZero(double value, double fallback)
{
    return value != 0 ? value : fallback;
}

} // namespace

MNotification MNotification::fromJson(const QJsonObject &payload)
{
    const QJsonValue data = payload["data"];
    // As everywhere in this record, 0 passes on to the next source: a type of 0 on both levels reads as an alert.
    const auto integer = [&](const QString &key, int fallback = 0) {
        return Json::nonZero(data[key], Json::nonZero(payload[key], fallback));
    };
    const auto wording = [&](const QString &key, const QString &platformKey) {
        const QString fromApple = Json::text(payload["aps"]["alert"][platformKey]);
        return Json::text(payload[key], Json::text(payload["notification"][platformKey], fromApple));
    };
    return {
        .documentType = integer("documentType", Config::notification_type_alert),
        .image = Json::text(data["image"], Json::text(payload["image"])),
        .newsId = integer("newsId"),
        .orderId = integer("orderId"),
        .sum = nonZero(Json::number(data["sum"]), Json::number(payload["sum"])),
        .text = wording("text", "body"),
        .title = wording("title", "title"),
        .uid = integer("uid"),
    };
}

StartNotification StartNotification::fromJson(const QJsonObject &record)
{
    return {.id = record["id"], .imgUrl = Json::text(record["imgUrl"])};
}
