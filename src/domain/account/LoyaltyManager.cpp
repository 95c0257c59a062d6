/*
 * Turns bonus transaction records into typed entries and holds them in one shared list, which each
 * call of add replaces.
 */
#include "domain/account/LoyaltyManager.h"

#include "core/Json.h"

MLoyalty MLoyalty::fromJson(const QJsonObject &record)
{
    constexpr double kFarthestMoment = 1e15;
    // Converting a double beyond the range of qint64 is undefined, so the moment is limited before
    // the cast below: 1e20 becomes 1e15, which fits.
    const double moment = std::clamp(Json::number(record["createdValue"]), -kFarthestMoment, kFarthestMoment);
    return {
        .created = Json::text(record["created"], MLoyalty().created),
        .createdValue = moment,
        .createdDate = QDateTime::fromMSecsSinceEpoch(qint64(moment)),
        .description = Json::text(record["description"]),
        .id = Json::integer(record["id"]),
        .operation = Json::integer(record["operation"]),
        .title = Json::text(record["title"]),
        .type = Json::integer(record["type"]),
        .value = Json::integer(record["value"]),
    };
}

LoyaltyManager &LoyaltyManager::shared()
{
    static LoyaltyManager manager;
    return manager;
}

void LoyaltyManager::add(const QJsonValue &records)
{
    m_items = Json::eachRecord<MLoyalty>(records);
}
