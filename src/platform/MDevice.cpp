#include "platform/MDevice.h"

#include "core/Json.h"

QJsonObject MDevice::toJson() const
{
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
