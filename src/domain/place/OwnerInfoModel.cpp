/*
 * Reads the record of an owner and of a language. The format version has a reader of its own
 * because `Place` applies it to the account data too and compares the two results, so both must
 * fall back in the same way.
 */
#include "domain/place/OwnerInfoModel.h"

#include "core/Json.h"

namespace {
constexpr int kDefaultJsonVersion = 2;

/// The delivery types that the owner serves, each given as a number or as its decimal text; anything else serves none.
QList<int> deliveriesOf(const QJsonValue &value)
{
    QList<int> ids;
    for (const QJsonValue &entry : Json::list(value)) {
        // The number must print back as the very text it came from: "07" differs from the "7" that
        // `QString::number` gives, so it is left out.
        if (const auto id = Json::exactInteger(entry); id && QString::number(*id) == Json::textOrNumber(entry))
            ids.append(*id);
    }
    return ids;
}
} // namespace

OwnerInfoModel OwnerInfoModel::fromJson(const QJsonObject &record)
{
    return {
        .id = Json::text(record[u"id"]),
        .city = Json::text(record[u"city"]),
        .name = Json::text(record[u"name"]),
        .logo = Json::text(record[u"logo"]),
        .dataUrl = Json::text(record[u"dataUrl"]),
        .dataVersion = Json::integer(record[u"dataVersion"]),
        .deliveries = deliveriesOf(record[u"deliveries"]),
        .appMinVersion = Json::text(record[u"appMinVersion"]),
        .appUrl = Json::text(record[u"appUrl"]),
        .jsonVersion = jsonVersionOf(record),
        .placesBg = MImage::fromJson(record[u"placesBg"].toObject()),
    };
}

int OwnerInfoModel::jsonVersionOf(const QJsonObject &record)
{
    return Json::nonZero(record[u"jsonVersion"], kDefaultJsonVersion);
}

MLanguage MLanguage::fromJson(const QJsonObject &record)
{
    // Only a capital "Y" marks the default language.
    return {
        .code = Json::text(record[u"code"]),
        .name = Json::text(record[u"name"]),
        .isDefault = Json::text(record[u"is_default"]) == u"Y",
    };
}
