/*
 * Reads the owner's contacts from the account record. It takes over the ids of the two pictures
 * but not the pictures themselves.
 */
#include "domain/catalogue/MAbout.h"

#include "core/Json.h"

MAbout MAbout::fromJson(const QJsonObject &record)
{
    // `previewImage` and `standardImage` stay empty here; `DataManager::setData` fills them from
    // these ids once the images are loaded.
    return {
        .description = Json::text(record[u"description"]),
        .fb = Json::text(record[u"fb"]),
        .email = Json::text(record[u"email"]),
        .instagram = Json::text(record[u"instagram"]),
        .mediaId = Json::integer(record[u"mediaId"]),
        .name = Json::text(record[u"name"]),
        .ok = Json::text(record[u"ok"]),
        .phone = Json::text(record[u"phone"]),
        .preview = Json::integer(record[u"preview"]),
        .site = Json::text(record[u"site"]),
        .standard = Json::integer(record[u"standard"]),
        .vk = Json::text(record[u"vk"]),
    };
}
