#include "ui/controls/ZoomedPicture.h"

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
