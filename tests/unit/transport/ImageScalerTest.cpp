/*
 * Checks scaling and cutting of pictures on sources with a red and a blue half, so that a shifted
 * or wrongly placed cut shows in single pixels. The first test follows a background from source to
 * stage size, the second the plain cut and both scaling modes.
 */
#include "transport/ImageScaler.h"
#include "support/TestSupport.h"

#include <QPainter>

namespace {

/// Red on the left half, blue on the right.
QImage halves(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::blue);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before the return.
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    return image;
}

TEST(ImageScaler, ABackgroundCoversTheStageAtItsPixelsAndIsCutAroundTheCentre)
{
    const struct {
        QSize source;
        QSize stage;
        int scaleFactor;
        QSize result;
    } cases[] = {
        {{720, 1280}, {360, 640}, 2, {720, 1280}}, {{720, 1280}, {390, 800}, 3, {998, 2048}},
        {{720, 1280}, {800, 390}, 3, {2048, 998}}, {{720, 1280}, {1366, 1024}, 2, {2048, 1535}},
        {{100, 100}, {50, 200}, 1, {50, 200}},
    };
    // A stage of 390x800 at factor 3 asks for 1170x2400. The longer side comes down to 2048 and
    // the other follows: 1170 * 2048 / 2400 = 998.
    for (const auto &row : cases) {
        const QImage result =
            ImageScaler::zoomBitmapData(halves(row.source), row.stage.width(), row.stage.height(), row.scaleFactor);
        EXPECT_EQ(result.size(), row.result) << row.stage.width() << "x" << row.stage.height();
        // The middle stays in the middle, whatever is cut off, give or take the few pixels that the whole-pixel cut
        // and the smaller of the two ratios leave.
        EXPECT_EQ(result.pixelColor(result.width() / 2 - 8, result.height() / 2), QColor(Qt::red));
        EXPECT_EQ(result.pixelColor(result.width() / 2 + 8, result.height() / 2), QColor(Qt::blue));
    }

    const QImage same = halves({720, 1280});
    // Equal data pointers prove that a picture already of the wanted 720x1280 pixels comes back
    // without a copy.
    EXPECT_EQ(ImageScaler::zoomBitmapData(same, 360, 640, 2).constBits(), same.constBits());
    EXPECT_TRUE(ImageScaler::zoomBitmapData(QImage(), 360, 640, 2).isNull());
}

TEST(ImageScaler, ACutAndTheTwoModes)
{
    const QImage source = halves({400, 200});
    const QImage cut = ImageScaler::bitmapDataCrop(source, {300, 0, 200, 10});
    EXPECT_EQ(cut.size(), QSize(200, 10));
    // The cut spans x 300 to 500 while the source ends at 400: pixel 50 is source 350, and pixel
    // 150 would be 450, so it stays transparent.
    EXPECT_EQ(cut.pixelColor(50, 5), QColor(Qt::blue));
    EXPECT_EQ(cut.pixelColor(150, 5).alpha(), 0);

    EXPECT_EQ(ImageScaler::scaleBitmap(source, ImageScaler::ZOOM, 100, 100, false).size(), QSize(100, 100));
    // A width of 0 follows from the height: 400 * 100 / 200 = 200.
    EXPECT_EQ(ImageScaler::scaleBitmap(source, ImageScaler::ZOOM, 0, 100, false).size(), QSize(200, 100));
    // With true the picture fits inside the box, with false it covers the box.
    EXPECT_EQ(ImageScaler::scaleBitmap(source, ImageScaler::SCALE, 100, 100, true).size(), QSize(100, 50));
    EXPECT_EQ(ImageScaler::scaleBitmap(source, ImageScaler::SCALE, 100, 100, false).size(), QSize(200, 100));
    EXPECT_TRUE(ImageScaler::scaleBitmap(source, "exactFit", 100, 100, true).isNull());
}

} // namespace
