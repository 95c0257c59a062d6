/*
 * Hands out the holder record and the unread notifications, and acknowledges device registrations.
 * setInfo adds ids to world.readNotifications, and getNotifications leaves those out. The
 * registrations check their members but store nothing.
 */
#include "api/Methods.h"

namespace {

constexpr int kNotificationRead = 2;

} // namespace

Reply StartUp::getObjects(const Call &call)
{
    return {"owc_100", call.world.content.holder()};
}

Reply StartUp::getNotifications(const Call &call)
{
    call.data["type"].integer();
    call.data["account"].expect(call.data["account"].id() == call.data["holder"]["id"].id(), "be the holder's id");

    Json unread = Json::array();
    for (const Json &item : at(call.world.content.notifications(), {"items"})) {
        if (!call.world.readNotifications.contains(intOf(at(item, {"id"}))))
            unread.push_back(item);
    }
    return {"nos200", {{"items", unread}}};
}

Reply StartUp::setInfo(const Call &call)
{
    for (const Fields &item : call.data["items"].list()) {
        item["type"].integer();
        // Items in another state or without an id are accepted without effect.
        if (item["state"].integer() == kNotificationRead && item.has("id"))
            call.world.readNotifications.insert(intOf(item["id"].json()));
    }
    return {"nos300"};
}

Reply StartUp::registerDevice(const Call &call)
{
    call.data["fcmToken"].text();
    call.data["fcmStatus"].integer();
    return {"dvc_100"};
}

Reply StartUp::registerPushToken(const Call &call)
{
    call.data["nToken"].text();
    call.data["nStatus"].integer();
    return {"noc_100"};
}
