#include "domain/account/ClientModel.h"

#include "core/Json.h"
#include "core/StringFormatter.h"

#include <algorithm>

MRank MRank::fromJson(const QJsonObject &record)
{
    // Far enough for any real expiry, and small enough to count in milliseconds.
    constexpr double kLatestTtl = 1e12;
    // Only 0 and what is no time ("never") mean no expiry; one before 1970 has passed like any other.
    const double ttl = std::clamp(Json::number(record["ttl"]), -kLatestTtl, kLatestTtl);
    return {
        .name = Json::text(record["name"]),
        .discount = Json::number(record["discount"]),
        .expiry = ttl != 0 ? std::optional(QDateTime::fromSecsSinceEpoch(qint64(ttl))) : std::nullopt,
        .record = record,
    };
}

ClientModel ClientModel::fromJson(const QJsonObject &record)
{
    const QJsonValue rank = record["rank"];
    return {
        .id = Json::text(record["id"]),
        .name = Json::text(record["name"]),
        .phone = StringFormatter::getNumberString(Json::text(record["phone"])),
        .birthday = Json::text(record["birthday"]),
        .isNew = Json::isTrue(record["isNew"]),
        .rank = rank.isObject() ? std::optional(MRank::fromJson(rank.toObject())) : std::nullopt,
    };
}

QJsonObject ClientModel::toJson() const
{
    const auto textOrUnset = [this](const QString &text) {
        return text.isEmpty() && !isLoaded() ? QJsonValue() : QJsonValue(text);
    };
    return {
        {"id", textOrUnset(id)},
        {"name", name},
        {"phone", textOrUnset(phone)},
        {"birthday", textOrUnset(birthday)},
        {"isNew", isNew},
        {"rank", rank ? QJsonValue(rank->record) : QJsonValue()},
    };
}
