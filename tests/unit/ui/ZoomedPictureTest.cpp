#include "ui/controls/ZoomedPicture.h"

#include "platform/simulated/SimulatedDevice.h"
#include "transport/ImageScaler.h"
#include "ui/theme/Textures.h"

#include "support/TestSupport.h"

TEST(ZoomedPicture, APictureScaledAheadIsTheOneThatWouldBeScaledNow)
{
    const QImage now = ImageScaler::zoomBitmapData(Textures::image("splash"), 360, 640, 2);
    ASSERT_EQ(now.size(), QSize(720, 1280));

    ZoomedPicture::scaleAhead("splash", {360, 640}, 2);
    // Another size or another window does not take it.
    EXPECT_EQ(ZoomedPicture::scaled("splash", {360, 640}, 1).size(), QSize(360, 640));
    EXPECT_EQ(ZoomedPicture::scaled("splash", {200, 640}, 2).size(), QSize(400, 1280));
    EXPECT_EQ(ZoomedPicture::scaled("splash", {360, 640}, 2), now);
    // Only the first item is served ahead; the ones after scale again.
    EXPECT_EQ(ZoomedPicture::scaled("splash", {360, 640}, 2), now);
}

TEST(ZoomedPicture, TakesTheDevicesFactorButNoMoreThanTheWindowShows)
{
    ASSERT_TRUE(SimulatedDevice::select("android"));
    EXPECT_EQ(ZoomedPicture::scaleFactor(1), 1);
    EXPECT_EQ(ZoomedPicture::scaleFactor(1.25), 2);
    EXPECT_EQ(ZoomedPicture::scaleFactor(4), 3);
}
