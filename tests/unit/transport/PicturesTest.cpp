/*
 * Runs the picture cache and the load queue of CacheManager against a local test server, from the
 * request to the decoded image. Tests serve a path, ask for it through load() or enqueue(), wait
 * in the event loop, and then compare images, results and the requests the server saw. The cache
 * and the queue are reached through static functions, so what a test leaves there is not confined
 * to its fixture. The decoder is also tested alone, without a server.
 */
#include "support/TestServer.h"
#include "support/TestSupport.h"
#include "transport/CacheManager.h"
#include "transport/PictureCache.h"
#include "transport/PictureDecoder.h"
#include "transport/TransferLimits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

#include <utime.h>

using testing::ElementsAre;

namespace {

QByteArray picture(QSize size = {400, 200}, const char *format = "PNG")
{
    // One bit per pixel keeps the file small even for the sizes of millions of pixels used below;
    // the cost comes only with decoding.
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

class Pictures : public testing::Test {
protected:
    // Turns the asynchronous load into a blocking one. The optional tells "not answered yet" from
    // "answered with a null image", so a timeout fails here while a failed fetch just returns null
    // to the test.
    QImage load(const QString &source, QSize size = {})
    {
        QObject view;
        std::optional<QImage> answer;
        cache.load(source, size, &view, [&](const QImage &image) { answer = image; });
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        return answer.value_or(QImage());
    }

    /// Logs the result as the name followed by 1 or -1.
    void enqueue(const QString &path, QObject *asker, const QString &name)
    {
        CacheManager::addLoad(server.url(path), asker, [this, name](const CustomEvent &report) {
            EXPECT_EQ(report.type, CustomEvent::CACHE);
            // A result of 0 is a progress report and anything else ends the load, so results holds
            // one entry per finished request, in order of arrival, and progress only the latest
            // fraction.
            const CacheEvent event = CacheEvent::of(report);
            if (event.result != 0)
                results.append(name + QString::number(event.result));
            else
                progress[name] = event.fileProgress();
        });
    }

    TestServer server;
    PictureCache &cache = CacheManager::textureCache();
    QStringList results;
    QHash<QString, double> progress;
    // Declared last and so destroyed first, while the results and progress that the callbacks
    // write to still exist.
    QObject first, second;
};

TEST_F(Pictures, OneFetchServesEveryCallerAndSize)
{
    server.serve("/a", picture({400, 200}, "JPEG"));
    const QString url = server.url("/a");
    QSize otherCallersSize;
    cache.load(url, {}, &first, [&](const QImage &image) { otherCallersSize = image.size(); });

    // A wanted size is covered with the proportions kept: 400x200 for 50x50 becomes 100x50. A
    // height of 0 sets no demand, and 800x800 does not enlarge the picture.
    EXPECT_EQ(load(url, {50, 50}).size(), QSize(100, 50));
    EXPECT_EQ(load(url, {40, 0}).size(), QSize(40, 20));
    EXPECT_EQ(load(url, {800, 800}).size(), QSize(400, 200));
    EXPECT_TRUE(waitUntil([&] { return otherCallersSize == QSize(400, 200); }));
    EXPECT_FALSE(cache.find(url, {50, 50}).isNull());
    EXPECT_EQ(server.requestCount(), 1u);

    cache.clear();
    EXPECT_TRUE(cache.find(url, {50, 50}).isNull());
}

TEST_F(Pictures, TheFirstFetchRemovesTheFilesOfAKilledRunButNotThoseOfALiveOrStartingOne)
{
    const auto folder = [](const char *name, qint64 age) {
        const QString path = QDir::temp().filePath(QCoreApplication::applicationName() + "-pictures-" + name);
        EXPECT_TRUE(QDir().mkpath(path));
        // The modification time is set back because a folder without a lock counts as abandoned
        // only after some time; a fresh one may belong to a process about to lock it.
        const time_t then = time(nullptr) - age;
        const utimbuf times{then, then};
        EXPECT_EQ(::utime(QFile::encodeName(path).constData(), &times), 0);
        return path;
    };
    const QString killed = folder("killed", 120);
    const QString starting = folder("starting", 0);
    const QString live = folder("live", 120);
    QLockFile liveLock(live + "/lock");
    ASSERT_TRUE(liveLock.tryLock(0));

    server.serve("/a", picture());
    EXPECT_FALSE(load(server.url("/a")).isNull());
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_TRUE(QFileInfo::exists(starting)) << "not yet locked by the process that made it";
    EXPECT_TRUE(QFileInfo::exists(live));
    // The lock must be released before its folder is removed, as its file lies inside.
    liveLock.unlock();
    QDir(live).removeRecursively();
    QDir(starting).removeRecursively();
}

// A picture without an alpha channel is drawn as opaque, so an unused one is dropped and a used one kept.
TEST(PictureDecoding, KeepsAnAlphaChannelOnlyWhereAPixelUsesIt)
{
    // The three values are the edges: 255 uses no transparency, 254 is the least that does, and 0
    // is full. Only the last pixel differs, so a check that stops early would miss it.
    for (const int alpha : {255, 254, 0}) {
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(qRgb(200, 100, 50));
        image.setPixel(39, 19, qRgba(200, 100, 50, alpha));
        QBuffer file;
        image.save(&file, "PNG");
        const QImage decoded = PictureDecoder::decode(file.data(), {});
        EXPECT_EQ(decoded.hasAlphaChannel(), alpha != 255) << alpha;
        EXPECT_EQ(decoded.pixelColor(0, 0), QColor(200, 100, 50));
        EXPECT_EQ(decoded.pixelColor(39, 19).alpha(), alpha);
    }
}

TEST_F(Pictures, AFailureAnswersNullAndLeavesNoTrace)
{
    // The body is a valid picture, so only the status can make this load fail.
    server.serve("/missing", picture(), 404);
    server.serve("/text", "no picture");
    server.serve("/empty", "");
    // 6000x6000 is 36 million pixels in a small file, so the refusal has to come from the
    // dimensions and not from the transfer size.
    server.serve("/huge", picture({6000, 6000}));
    for (const char *path : {"/missing", "/text", "/empty", "/huge"})
        EXPECT_TRUE(load(server.url(path)).isNull()) << path;

    // The same address now answers with a picture; a remembered failure would still return null.
    server.serve("/text", picture());
    EXPECT_FALSE(load(server.url("/text")).isNull());

    // No reply is set up for /silent, so the timeout ends the load, and the short value keeps the
    // test quick.
    TransferLimits::picture.timeout = std::chrono::milliseconds(100);
    EXPECT_TRUE(load(server.url("/silent")).isNull());
}

TEST_F(Pictures, RowsThatScrolledAwayAreNotFetchedAndFreeTheirConnections)
{
    auto rows = std::make_unique<QObject[]>(2000);
    for (int row = 0; row < 2000; ++row)
        cache.load(server.url("/row" + QString::number(row)), {}, &rows[row], [](const QImage &) { FAIL(); });
    // Requests count from 0, so this is the fourth. The four stay unanswered and hold their
    // connections while the other rows wait.
    const auto stalled = server.request(3);
    rows.reset();

    server.serve("/visible", picture());
    EXPECT_FALSE(load(server.url("/visible")).isNull());
    // Four stalled rows and the visible one make 5; a higher count would mean that rows without a
    // living owner were still fetched.
    EXPECT_EQ(server.requestCount(), 5u);
    EXPECT_TRUE(waitUntil([&] { return !stalled.isOpen(); }));
}

TEST_F(Pictures, ACallbackMayCancelAnotherCaller)
{
    server.serve("/a", picture());
    // Both callers wait for the same fetch and the first is answered first, so the second is
    // cancelled while answers are being handed out.
    cache.load(server.url("/a"), {}, &first, [&](const QImage &) { cache.cancel(&second); });
    cache.load(server.url("/a"), {}, &second, [](const QImage &) { FAIL(); });
    EXPECT_FALSE(load(server.url("/a")).isNull());
}

TEST_F(Pictures, TheOldestPicturesLeaveAFullMemory)
{
    const QByteArray file = picture({2000, 2000});
    // Each address gets the same file but counts as its own picture, so four images of four
    // million pixels compete for the memory.
    server.setHandler([&](const auto &exchange) { exchange.reply(file); });
    for (const char *path : {"/1", "/2", "/3", "/4"})
        load(server.url(path));
    EXPECT_TRUE(cache.find(server.url("/1")).isNull());
    EXPECT_FALSE(cache.find(server.url("/4")).isNull());
}

TEST_F(Pictures, TheQueueGoesOnAfterABadPictureAndSharesAGoodOne)
{
    server.serve("/bad", "no picture");
    server.serve("/a", picture());
    enqueue("/bad", &first, "bad");
    enqueue("/a", &first, "first");
    // The same asker for the same address is entered once: the first callback stays, and "twice"
    // never appears in the results.
    enqueue("/a", &first, "twice");
    enqueue("/a", &second, "second");
    EXPECT_TRUE(CacheManager::isLoading(server.url("/a")));

    ASSERT_TRUE(waitUntil([&] { return !CacheManager::isLoading(server.url("/a")); }));
    // The picture is already held, so the callback runs inside this call and the next line can
    // check it without waiting.
    enqueue("/a", &first, "held");
    EXPECT_THAT(results, ElementsAre("bad-1", "first1", "second1", "held1"));
    EXPECT_EQ(progress["second"], 1);
    EXPECT_THAT(server.paths(), ElementsAre("/bad", "/a"));

    cache.clear();
    // Clearing the cache leaves what the queue holds, and sizes can still be made from it; only
    // CacheManager::clear() lets go of it.
    EXPECT_FALSE(cache.find(server.url("/a"), {10, 10}).isNull());
    CacheManager::clear();
    EXPECT_TRUE(CacheManager::getBitmap(server.url("/a")).isNull());
}

TEST_F(Pictures, AListenerMayClearTheQueueDuringATransferOfUnknownSize)
{
    server.serve("/next", picture());
    CacheManager::addLoad(server.url("/a"), &first, [&](const CustomEvent &report) {
        const CacheEvent event = CacheEvent::of(report);
        EXPECT_EQ(event.result, 0);
        EXPECT_EQ(event.fileProgress(), 0);
        // Clears the queue from within its own report and adds a new entry at once. The second
        // listener of /a must then hear nothing, although it was waiting for the same transfer.
        CacheManager::clear();
        enqueue("/next", &first, "next");
    });
    enqueue("/a", &second, "dropped");
    // Without a Content-Length the total is unknown, so the progress stays at 0, and the open
    // connection keeps the transfer from ending.
    server.request(0).write("HTTP/1.1 200 OK\r\n\r\n" + picture());

    ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }));
    EXPECT_THAT(results, ElementsAre("next1"));
    EXPECT_FALSE(progress.contains("dropped"));
}

TEST_F(Pictures, AnAddedPictureIsHeldLikeALoadedOneAndARestartFetchesTheFirstAgain)
{
    QImage held(4, 4, QImage::Format_RGB32);
    held.fill(Qt::red);
    CacheManager::addBitmap(server.url("/held"), held);
    enqueue("/held", &first, "held");
    EXPECT_THAT(results, ElementsAre("held1"));
    EXPECT_EQ(cache.find(server.url("/held")), held);
    CacheManager::removeBitmap(server.url("/held"));
    EXPECT_TRUE(CacheManager::getBitmap(server.url("/held")).isNull());

    CacheManager::addTexture("splash", held);
    EXPECT_TRUE(CacheManager::hasTexture("splash"));
    EXPECT_EQ(CacheManager::getTexture("splash"), held);

    enqueue("/stalled", &first, "stalled");
    // Waits until the first fetch has reached the server; otherwise the restart would have no
    // running transfer to give up.
    server.request(0);
    CacheManager::restartLoad();
    CacheManager::load();
    server.request(1).reply(picture());
    ASSERT_TRUE(waitUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results.last(), "stalled1");
    EXPECT_THAT(server.paths(), ElementsAre("/stalled", "/stalled"));

    CacheManager::clear();
    EXPECT_FALSE(CacheManager::hasTexture("splash"));
}

} // namespace
