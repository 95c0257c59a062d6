/*
 * Checks the settings that Config derives from the edition, the device's app id and the server's
 * display settings. All of it is shared static state, so each test sets what it needs through the
 * setters and then reads the getters.
 */
#include "core/Config.h"

#include "support/TestSupport.h"

#include <QRegularExpression>

namespace {

TEST(Config, TheBuildFindsItsEdition)
{
    EXPECT_EQ(Config::edition()["appId"].toString(), Config::appId());
    EXPECT_NE(Config::holder(), 0);
    EXPECT_TRUE(Config::API_URL().endsWith("/api/"));
    // Each restaurant has lead times of its own; any other owner gets 20 minutes.
    EXPECT_EQ(Config::getDeliveryOrderTime(2001), 1'800'000);
    // Results are in milliseconds: 50 minutes make 3'000'000, and the default of 20 makes
    // 1'200'000.
    EXPECT_EQ(Config::getSelfDeliveryOrderTime(2002), 3'000'000);
    EXPECT_EQ(Config::getDeliveryOrderTime(2003), 1'200'000);
    EXPECT_EQ(Config::getSelfDeliveryOrderTime(0), 1'200'000);

    // Before the device record holds the id, every getter has its default.
    Config::setDeviceAppId("");
    EXPECT_EQ(Config::holder(), 0);
    EXPECT_EQ(Config::categoryHorizontalAlign(), "left");
    // The same owner had 30 minutes above; without an id the edition no longer applies.
    EXPECT_EQ(Config::getDeliveryOrderTime(2001), 1'200'000);
}

TEST(Config, AnEditionOverridesTheDefaults)
{
    Config::setEdition({});
    EXPECT_EQ(Config::holder(), 0);
    EXPECT_EQ(Config::categoryHorizontalAlign(), "left");
    EXPECT_TRUE(Config::isEnabledPriceFrom());
    EXPECT_EQ(Config::maxCount_phoneWithMask(), 18);
    EXPECT_FALSE(Config::getAppMapCenterPoint());
    // The filter takes out carriage returns, line feeds and form feeds but leaves tabs and spaces.
    EXPECT_EQ(QString("a\r\n\nb\t c\fd").remove(Config::menuProductDescriptionStringFilter()), "ab\t cd");

    Config::setEdition(jsonOf(R"({"isEnabledPriceFrom": false, "phonePrompt": "+372 xxxx xxxx",
        "appMapCenterPoint": {"x": 24.75, "y": 59.44}, "deliveryOrderTime": {"7": 45, "8": 0}})"));
    EXPECT_FALSE(Config::isEnabledPriceFrom());
    // The limit is the length of the mask itself, signs and spaces included: "+372 xxxx xxxx" has
    // 14 characters.
    EXPECT_EQ(Config::maxCount_phoneWithMask(), 14);
    EXPECT_EQ(Config::getAppMapCenterPoint(), QPointF(24.75, 59.44));
    EXPECT_EQ(Config::getDeliveryOrderTime(7), 2'700'000);
    // An explicit 0 counts as a value and doesn't fall back to 20 minutes.
    EXPECT_EQ(Config::getDeliveryOrderTime(8), 0);
    // The lead times for delivery have no effect on those for collecting an order oneself.
    EXPECT_EQ(Config::getSelfDeliveryOrderTime(7), 1'200'000);
}

TEST(Config, RelativeAddressesFollowTheApiAddress)
{
    Config::setEdition(jsonOf(R"({"apiUrl": "https://a.example/api/", "apiDevUrl": "https://dev.example/api/",
        "mapTileUrl": "tiles/{z}/{x}/{y}.png"})"));
    // The address is resolved next to the api directory, and its placeholder stays unfilled.
    EXPECT_EQ(Config::EULA_URL(), "https://a.example/eula/[%OWNER_ID%]");

    // Replaces the edition's address, and the derived ones follow. The tiles resolve below /api/,
    // the images beside it, and the absolute development address stays as it was.
    Config::setApiUrl("http://127.0.0.1:8080/api/");
    EXPECT_EQ(Config::category_image_url(), "http://127.0.0.1:8080/img/cache/category_to_width/%id%.jpg");
    EXPECT_EQ(Config::mapTileUrl(), "http://127.0.0.1:8080/api/tiles/{z}/{x}/{y}.png");
    EXPECT_EQ(Config::API_DEV_URL(), "https://dev.example/api/");
}

TEST(Config, ALaterReplyKeepsSomeDisplaySettingsAndResetsOthers)
{
    Config::setDisplaySettings(jsonOf(R"({"category_hide_title": "0", "product_list_hide_desc": 0,
        "category_image_aspect_ratio": "1.5", "category_image_type": "columns", "category_image_url": "http://a/%id%",
        "places_header": {"source": "http://a/h.png"}})"));
    EXPECT_EQ(Config::category_image_type(), "columns");
    EXPECT_EQ(Config::places_header().source, "http://a/h.png");

    // "wide" is no number, so the ratio of 1.5 survives, as does the image address. The image type
    // and the header, both left out of this reply, return to their defaults.
    Config::setDisplaySettings(jsonOf(R"({"category_image_aspect_ratio": "wide"})"));
    EXPECT_TRUE(Config::category_hide_title());
    EXPECT_FALSE(Config::product_list_hide_desc());
    EXPECT_EQ(Config::category_image_aspect_ratio(), 1.5);
    EXPECT_EQ(Config::category_image_url(), "http://a/%id%");
    EXPECT_EQ(Config::category_image_type(), "vertical");
    EXPECT_EQ(Config::places_header(), MImage());
}

} // namespace
