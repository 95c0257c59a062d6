#include "core/MImage.h"

#include "core/Json.h"

#include <algorithm>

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
    // The size comes from the server; no picture is worth a row that is many screens long.
    constexpr double kFlattest = 0.05;
    constexpr double kTallest = 4;
    return width > 0 && height > 0 ? std::clamp(double(height) / width, kFlattest, kTallest) : fallback;
}
