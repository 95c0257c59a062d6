#include "support/ControlsFixture.h"

#include "support/TestServer.h"

#include <QBuffer>
#include <QTemporaryFile>

namespace {

const QPoint kMiddle(50, 50);

/// A picture twice as wide as high.
QByteArray pngOf(Qt::GlobalColor color)
{
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

class Pictures : public ControlsFixture {
protected:
    void showPicture(const QByteArray &properties = {})
    {
        show("Picture { id: picture; width: 100; height: 100; " + properties + " }");
    }

    void setSource(const QString &source) { eval(QString("picture.source = '%1'").arg(source)); }

    [[nodiscard]] bool shows(Qt::GlobalColor color)
    {
        return waitUntil([&] { return colorAt(kMiddle) == color; });
    }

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
    EXPECT_EQ(colorAt({50, 2}), Qt::red);
    EXPECT_EQ(colorAt({2, 2}), Qt::white);

    eval("picture.fill = Picture.Fit");
    EXPECT_EQ(colorAt({50, 20}), Qt::white);
    EXPECT_EQ(colorAt({50, 30}), Qt::red);
}

TEST_F(Pictures, InARecycledRowNeverShowThePreviousRecordsAndComeFromTheCacheAtOnce)
{
    m_server.serve("/red", pngOf(Qt::red));
    showPicture();
    setSource(m_server.url("/red"));
    ASSERT_TRUE(shows(Qt::red));

    setSource(m_server.url("/slow"));
    EXPECT_EQ(colorAt(kMiddle), Qt::white);
    const TestServer::Exchange slow = m_server.request(1);

    setSource(m_server.url("/red"));
    EXPECT_EQ(colorAt(kMiddle), Qt::red);
    EXPECT_TRUE(waitUntil([&] { return !slow.isOpen(); }));
    EXPECT_THAT(m_server.paths(), testing::ElementsAre("/red", "/slow"));
}

TEST_F(Pictures, FallBackOnFailureAndForLocalFilesAndShowNothingWithoutAnAddress)
{
    m_server.serve("/missing", pngOf(Qt::red), 404);
    m_server.serve("/broken", "not a picture");
    QTemporaryFile local;
    ASSERT_TRUE(local.open());
    local.write(pngOf(Qt::red));
    local.flush();

    showPicture();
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
