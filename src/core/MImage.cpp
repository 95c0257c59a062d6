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

double MImage::heightRatio(double fallback) const
{
    // A size that the server does not give is 0, and a width of 0 would divide by 0.
    return width > 0 && height > 0 ? double(height) / width : fallback;
}
