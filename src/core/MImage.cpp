#include "core/MImage.h"

#include "core/Json.h"

using namespace Qt::StringLiterals;

MImage MImage::fromJson(const QJsonObject &json)
{
    return {.id = Json::integer(json["id"_L1]),
            .height = Json::integer(json["height"_L1]),
            .source = Json::text(json["source"_L1]),
            .width = Json::integer(json["width"_L1])};
}
