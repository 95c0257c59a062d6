/*
 * Converts the device and push records to and from JSON, using the same keys in both directions so
 * that a stored record can be read back.
 */
#include "platform/MDevice.h"

#include "core/Json.h"

MDevice MDevice::fromJson(const QJsonObject &json)
{
    // Supplies the fallback version, "0.0.0", from the struct itself, so that the default is
    // written in one place only.
    const MDevice defaults;
    return {
        .appId = Json::text(json["appId"]),
        .appVersion = Json::text(json["appVersion"], defaults.appVersion),
        .brand = Json::text(json["brand"]),
        .deviceId = Json::text(json["deviceId"]),
        .locale = Json::text(json["locale"]),
        .model = Json::text(json["model"]),
        .os = Json::text(json["os"]),
        .osVersion = Json::text(json["osVersion"]),
        .timezone = Json::integer(json["timezone"]),
    };
}

QJsonObject MDevice::toJson() const
{
    // Every key is written, even when its value is empty or 0.
    return {{"appId", appId},      {"appVersion", appVersion}, {"brand", brand}, {"deviceId", deviceId},
            {"locale", locale},    {"model", model},           {"os", os},       {"osVersion", osVersion},
            {"timezone", timezone}};
}

MFcm MFcm::fromJson(const QJsonObject &json)
{
    return {.token = Json::text(json["token"]), .state = Json::integer(json["state"])};
}

QJsonObject MFcm::toJson() const
{
    return {{"token", token}, {"state", state}};
}
