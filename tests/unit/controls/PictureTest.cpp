/*
 * Loads generated PNGs from a test server into the QML Picture control and judges the control by
 * the pixels of its window. A test registers a reply under a path, shows a 100 by 100 picture and
 * points its source at that address. Replies arrive later, so a wait follows wherever a fetch is
 * involved. A colour check placed directly after an assignment claims more: that the effect is
 * there at once.
 */
#include "support/ControlsFixture.h"

#include "support/TestServer.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QTest>

namespace {

// Centre of the picture that showPicture() makes: clear of the rounded corners, and inside the
// band that a fitted image covers.
const QPoint kMiddle(50, 50);

/// A picture twice as wide as high.
QByteArray pngOf(Qt::GlobalColor color)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(color);
    // QImage::save() opens a closed device for writing by itself, so the buffer needs no open()
    // here.
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

/// Stripes in every channel, so that a seam or a shift between the pieces of a picture would show. With a hole, one
/// pixel outside the part that a square shows is transparent.
QByteArray stripedPng(bool withHole)
{
    QImage image(400, 200, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x + y) * 11 % 256));
    }
    // Cropped to a square, a 400 by 200 image shows its columns 100 to 299, so this pixel affects
    // whether the image is opaque but not what is seen.
    if (withHole)
        image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

bool isClose(const QImage &one, const QImage &other)
{
    if (one.size() != other.size())
        return false;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            // The worst channel decides: (10, 10, 10) is close to (12, 8, 10) but not to (13, 10,
            // 10). The slack absorbs rounding between two ways of blending.
            if (std::max(
                    {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 2)
                return false;
        }
    }
    return true;
}

class Pictures : public ControlsFixture {
protected:
    // The properties go verbatim into the QML object. Width and height are set already, and QML
    // rejects a property that is set twice.
    void showPicture(const QByteArray &properties = {})
    {
        show("Picture { id: picture; width: 100; height: 100; " + properties + " }");
    }

    // The address becomes a JavaScript literal in single quotes, so it must not hold such a quote
    // itself.
    void setSource(const QString &source) { eval(QString("picture.source = '%1'").arg(source)); }

    // Waits for the exact colour, so a picture that is still fading in doesn't count yet.
    [[nodiscard]] bool shows(Qt::GlobalColor color)
    {
        return waitUntil([&] { return colorAt(kMiddle) == color; });
    }

    // GoogleTest makes a new fixture for each test, so the list of requested paths starts empty.
    TestServer m_server;
};

} // namespace

TEST_F(Pictures, AreCroppedOrFittedAndRounded)
{
    m_server.serve("/red", pngOf(Qt::red));
    showPicture("radius: 20");
    setSource(m_server.url("/red"));
    ASSERT_TRUE(shows(Qt::red));
    EXPECT_EQ(eval("picture.aspectRatio"), 2);
    // Cropping fills the square up to its top edge, while the radius of 20 cuts off the point (2,
    // 2).
    EXPECT_EQ(colorAt({50, 2}), Qt::red);
    EXPECT_EQ(colorAt({2, 2}), Qt::white);

    eval("picture.fill = Picture.Fit");
    // Fitted, the image is 100 by 50 and lies between y = 25 and y = 75, so 20 is above it and 30
    // inside.
    EXPECT_EQ(colorAt({50, 20}), Qt::white);
    EXPECT_EQ(colorAt({50, 30}), Qt::red);
}

// An opaque picture is drawn in pieces, so that only its corners blend; it has to look as one that blends whole.
TEST_F(Pictures, WithRoundCornersLookTheSameWhetherOpaqueOrNot)
{
    m_server.serve("/opaque", stripedPng(false));
    m_server.serve("/holed", stripedPng(true));
    showPicture("x: 10.5; y: 7; radius: 20");
    std::vector<QImage> shots;
    for (const char *path : {"/holed", "/opaque"}) {
        setSource(m_server.url(path));
        ASSERT_TRUE(becomes("picture.ready"));
        // Past its fade, once two frames in a row are alike.
        QImage shot;
        ASSERT_TRUE(waitUntil([&] {
            QTest::qWait(20);
            // The first grab is compared with a null image and can't match. The colour check keeps
            // two equal blank frames from passing as a finished picture.
            const QImage last = std::exchange(shot, m_window.grabWindow());
            return last == shot && colorAt({60, 57}) != Qt::white;
        }));
        shots.push_back(shot);
    }
    EXPECT_TRUE(isClose(shots[0], shots[1]));
    // Two shots that both lost their rounding would also be alike, so one corner is checked by
    // itself.
    EXPECT_EQ(shots[1].pixelColor(12, 9), Qt::white);
}

TEST_F(Pictures, InARecycledRowNeverShowThePreviousRecordsAndComeFromTheCacheAtOnce)
{
    m_server.serve("/red", pngOf(Qt::red));
    showPicture();
    setSource(m_server.url("/red"));
    ASSERT_TRUE(shows(Qt::red));

    // Nothing is served under this path, so the request stays open and the old picture has to go
    // before any reply.
    setSource(m_server.url("/slow"));
    EXPECT_EQ(colorAt(kMiddle), Qt::white);
    const TestServer::Exchange slow = m_server.request(1);

    setSource(m_server.url("/red"));
    EXPECT_EQ(colorAt(kMiddle), Qt::red);
    // Turning to another source has to drop the request that is no longer needed.
    EXPECT_TRUE(waitUntil([&] { return !slow.isOpen(); }));
    EXPECT_THAT(m_server.paths(), testing::ElementsAre("/red", "/slow"));
}

TEST_F(Pictures, WhileTheirListMovesGetNoTextureUntilItStops)
{
    m_server.serve("/red", pngOf(Qt::red));
    m_server.serve("/blue", pngOf(Qt::blue));
    showPicture();
    setSource(m_server.url("/red"));
    ASSERT_TRUE(shows(Qt::red));

    eval("picture.deferred = true");
    setSource(m_server.url("/blue"));
    // Deferring doesn't hold back the fetch, only the drawing. The pause after this gives the
    // reply time to arrive and, wrongly, to be drawn.
    ASSERT_TRUE(waitUntil([&] { return m_server.paths().contains("/blue"); }));
    QTest::qWait(700);
    EXPECT_EQ(colorAt(kMiddle), Qt::white) << "fetched meanwhile";
    setSource(m_server.url("/red"));
    EXPECT_EQ(colorAt(kMiddle), Qt::white) << "held by the cache";

    eval("picture.deferred = false");
    EXPECT_TRUE(shows(Qt::red));
}

TEST_F(Pictures, FallBackOnFailureAndForLocalFilesAndShowNothingWithoutAnAddress)
{
    // The body is a valid picture, so only the status can make this one fail. The local file below
    // is valid too, which leaves its address as the reason.
    m_server.serve("/missing", pngOf(Qt::red), 404);
    m_server.serve("/broken", "not a picture");
    QTemporaryFile local;
    ASSERT_TRUE(local.open());
    local.write(pngOf(Qt::red));
    local.flush();

    showPicture();
    // Reference for the end of the test, where an empty source has to remove the fallback down to
    // the last pixel.
    const QImage empty = m_window.grabWindow();
    EXPECT_EQ(colorAt({5, 5}), Qt::white);
    EXPECT_EQ(eval("picture.failed"), false);

    for (const QString &source : {m_server.url("/missing"), m_server.url("/broken"), "file://" + local.fileName()}) {
        setSource(source);
        ASSERT_TRUE(becomes("picture.failed")) << source.toStdString();
        EXPECT_TRUE(waitUntil([&] { return colorAt({5, 5}) != Qt::white; })) << source.toStdString();
    }

    setSource("");
    EXPECT_TRUE(waitUntil([&] { return m_window.grabWindow() == empty; }));
}
