/*
 * Pictures what a start can show: a failed request, the choice of a restaurant, loading, a
 * notification, a version that is too old, and pick-up points. Faults and patches go to the
 * sandbox before the launch or tap whose requests they are to meet.
 */
#include "Tour.h"

#include "support/journey/SideDrawer.h"

TEST_F(Tour, FirstStart)
{
    sandbox().failNext("GetObjects", Fault::drop());
    launch({.owner = 0});
    picture(Target::key("SCREEN_LOAD_MESSAGE_STATE_REPEAT"), "start-failed");

    // Holds back the archive that is fetched after the restaurant is chosen, so the loading screen
    // stays until release().
    sandbox().failNext(Sandbox::kArchive, Fault::stall());
    tapKey("SCREEN_LOAD_BUTTON_REPEAT");
    picture(Screens::PLACES, "start-restaurants");
    tap(Target::ofType("PlacesRenderer"));
    picture(Screens::LOAD, "start-loading");
    sandbox().release();
    picture(Target::key("POPUP_START_NOTIFICATIONS_BUTTON_CLOSE"), "start-notification");
    tapKey("POPUP_START_NOTIFICATIONS_BUTTON_CLOSE");
    picture(Screens::MAIN, "home");

    SideDrawer::open(*this);
    picture("drawer-signed-out");
    tapKey("NAVIGATION_DRAWER_BLOCK_NAVIGATION_BUTTON_LOCALE");
    picture(Screens::LANGUAGE, "start-language");
}

TEST_F(Tour, BlockedVersion)
{
    sandbox().patchOwner(Sandbox::kFirstOwnerId, {{"appMinVersion", "99.1"}});
    launch({});
    picture(Target::containing("99.1"), "start-update");
}

TEST_F(Tour, PickUpPoints)
{
    useScenario("delivery-at-start");
    // With no notifications, no popup covers the delivery screen at the start.
    sandbox().patchNotifications({{"items", QJsonArray()}});
    launch({});
    picture(Screens::DELIVERY, "start-delivery");
    tapKey("delivery.pickup");
    seeScreen(Screens::DELIVERY_POINT);
    tapKey("point.bakery");
    picture("points-list");
    tapKey("screen_delivery_point_tab_map");
    seeTiles();
    picture("points-map");
}
