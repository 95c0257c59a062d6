/*
 * Checks the download queue by recording its events while a local server answers, redirects, fails
 * or stalls. Files are fetched one at a time, and load both adds to the queue and starts it again
 * after a failure. Tests wait for an ending, a COMPLETE or an ERROR, and compare the order of
 * events or of requested paths.
 */
#include "transport/DownloadManager.h"

#include "support/TestServer.h"
#include "support/TestSupport.h"
#include "transport/TransferLimits.h"

using testing::ElementsAre;

namespace {

class Downloads : public testing::Test {
protected:
    Downloads()
    {
        // Every event leaves its type, but only the last event of a download is kept whole, so
        // nextEnding skips the steps in between.
        QObject::connect(&downloads, &DownloadManager::reported, [this](const DownloadEvent &event) {
            types.append(event.type);
            if (event.type == DownloadEvent::COMPLETE || event.type == DownloadEvent::ERROR)
                endings.append(event);
        });
    }

    // Gives endings in the order they came. If none comes in time, the test fails and goes on with
    // an empty event.
    DownloadEvent nextEnding()
    {
        EXPECT_TRUE(waitUntil([this] { return !endings.isEmpty(); }));
        return endings.isEmpty() ? DownloadEvent() : endings.takeFirst();
    }

    TestServer server;
    DownloadManager downloads;
    QList<DownloadEvent::Type> types;
    QList<DownloadEvent> endings;
};

TEST_F(Downloads, FilesComeOneAfterAnotherAndRedirectsAreFollowed)
{
    using enum DownloadEvent::Type;
    server.serve("/moved", "first");
    server.serve("/b", "second");
    // The server has no answer ready for "/a", so the first download is still open when the second
    // is added. That is why it reports a total of 2 and, as one of two files, 50 percent loaded.
    downloads.load({server.url("/a")});
    downloads.load({server.url("/b")});
    server.request(0).redirect(server.url("/moved"));

    const DownloadEvent first = nextEnding();
    // The source stays the address that was asked for, not the one redirected to. The redirect
    // adds no event of its own either.
    EXPECT_EQ(first.source, server.url("/a"));
    EXPECT_EQ(std::tuple(first.byteArray, first.index, first.total, first.loaded), std::tuple("first", 1, 2, 50));
    const DownloadEvent second = nextEnding();
    EXPECT_EQ(std::tuple(second.byteArray, second.index, second.loaded), std::tuple("second", 2, 100));
    EXPECT_THAT(types, ElementsAre(OPEN, STATUS, PROGRESS, COMPLETE, OPEN, STATUS, PROGRESS, COMPLETE));
}

TEST_F(Downloads, AFailureStopsTheQueueUntilTheNextLoad)
{
    server.serve("/a", "Not found", 404);
    server.serve("/b", "b");
    server.serve("/c", "c");
    downloads.load({server.url("/a"), server.url("/b")});
    EXPECT_EQ(nextEnding().type, DownloadEvent::ERROR);
    // The failed file stays at the head of the queue with the untouched one behind it. The next
    // load therefore tries "/a" again before "/b" and the new "/c".
    EXPECT_EQ(downloads.stack().size(), 2);

    server.serve("/a", "a");
    downloads.load({server.url("/c")});
    for (const char *content : {"a", "b", "c"})
        EXPECT_EQ(nextEnding().byteArray, content);
    EXPECT_THAT(server.paths(), ElementsAre("/a", "/a", "/b", "/c"));
}

TEST_F(Downloads, AHandlerMayClearTheQueueAtAnyStep)
{
    using enum DownloadEvent::Type;
    server.serve("/old", "old");
    server.serve("/new", "new");
    for (const auto step : {OPEN, STATUS, PROGRESS, COMPLETE}) {
        // Lives for one round, so its connection ends with it and each round reacts to a single
        // step.
        QObject handler;
        QObject::connect(&downloads, &DownloadManager::reported, &handler, [&](const DownloadEvent &event) {
            if (event.type == step && event.source.endsWith("/old")) {
                // The fixture's own slot was connected first, so at COMPLETE the old file's ending
                // is already in the list and would be taken for the new one.
                endings.clear();
                downloads.clear();
                downloads.load({server.url("/new")});
            }
        });
        downloads.load({server.url("/old"), server.url("/never")});
        EXPECT_EQ(nextEnding().byteArray, "new") << step;
    }
    EXPECT_FALSE(server.paths().contains("/never"));
}

TEST_F(Downloads, AStallOrALocalFileIsAnError)
{
    downloads.load({"file:///etc/passwd"});
    EXPECT_EQ(nextEnding().text, "BadAddress");

    // A failed entry remains in the queue and would otherwise be tried again before the next
    // address.
    downloads.clear();
    downloads.load({server.url()});
    server.request(0).redirect("file:///etc/passwd");
    EXPECT_EQ(nextEnding().type, DownloadEvent::ERROR);

    TransferLimits::download.timeout = std::chrono::milliseconds(300);
    server.setHandler([](const auto &exchange) { exchange.write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"); });
    // Adds nothing but restarts the queue, so the entry whose redirect failed is requested again.
    // This time the server sends 4 of 9 bytes and falls silent, which ends in a timeout after 300
    // ms.
    downloads.load({});
    EXPECT_EQ(nextEnding().text, "Timeout");
}

} // namespace
