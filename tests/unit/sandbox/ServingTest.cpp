/*
 * Checks the sandbox as a server: that the addresses in its data can be fetched, that planned
 * faults strike the intended exchange, and that the large menu has its promised sizes. The fault
 * test relies on the order of calls, because each fault is used up by one exchange and the order
 * count shows whether that exchange took effect.
 */
#include "Guest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <future>

TEST(SandboxServing, EveryAddressInItsDataLeadsSomewhere)
{
    Sandbox sandbox;
    const QJsonValue notifications =
        Guest{sandbox}.call("NotificationService.GetNotifications", {{"type", 2}, {"account", 1001}}).data;
    const QString data = QJsonDocument({sandbox.holder(), sandbox.accountData(),
                                        sandbox.accountData(Sandbox::kSecondOwnerId), notifications})
                             .toJson();

    // These two are added by hand, and the set keeps an address that occurs several times from
    // being fetched again.
    QSet<QString> urls{sandbox.origin() + "/img/cache/category_to_width/10.jpg",
                       sandbox.origin() + "/tiles?lyrs=r&x=0&y=0&z=0&scale=1"};
    // The match must run up to the closing quote of the JSON text without meeting a percent sign,
    // so addresses that contain one are skipped.
    for (const auto &match : QRegularExpression(sandbox.origin() + "/[^\"%]+(?=\")").globalMatch(data))
        urls << match.captured();
    // Guards the loop below, which would pass without checking anything if the pattern stopped
    // matching.
    EXPECT_GT(urls.size(), 40);
    for (const QString &url : urls)
        EXPECT_EQ(sandbox.fetch(url).status, 200) << url.toStdString();
    EXPECT_EQ(sandbox.fetch(sandbox.origin() + "/pages/..%2Fbank").status, 404);
    EXPECT_EQ(sandbox.fetch(sandbox.origin() + "/tiles?lyrs=s&x=0&y=0&z=0").status, 404);
}

TEST(SandboxServing, AFaultHitsOneExchangeWhichTakesEffectOnlyWhenTold)
{
    Sandbox sandbox;
    const auto order = [&] { return Guest{sandbox}.call("OrderController.CreateOrder", orderData()).code; };

    sandbox.failNext("CreateOrder", Fault::drop());
    // The first call meets the plain drop and stores nothing. The second is exchange 2: its order
    // is stored although the client gets no reply, so the count goes from 0 to 1 while both codes
    // are empty.
    sandbox.failExchange(2, Fault::drop().carriedOut());
    EXPECT_EQ(order(), "");
    EXPECT_EQ(sandbox.orders().size(), 0);
    EXPECT_EQ(order(), "");
    EXPECT_EQ(sandbox.orders().size(), 1);

    sandbox.failNext("CreateOrder", Fault::stall());
    // A stalled call blocks its caller until release, so it needs a thread of its own.
    auto stalled = std::async(std::launch::async, order);
    // Without this wait the next order could arrive first and take the stall itself, which would
    // block this thread before it reaches release.
    EXPECT_TRUE(waitUntil([&] { return sandbox.stalledCount() == 1; }));
    EXPECT_EQ(order(), "orc_400");
    EXPECT_EQ(sandbox.orders().size(), 2);
    sandbox.release();
    EXPECT_EQ(stalled.get(), "orc_400");
    // Two dropped, one stalled and one plain call make four, so failed exchanges are recorded as
    // well.
    EXPECT_EQ(sandbox.requests("CreateOrder").size(), 4);
}

TEST(SandboxServing, TheLargeMenuHasTheSizesThatTheBenchmarksRelyOn)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("rc_menu.json"));
    ASSERT_TRUE(Sandbox::writeLargeAccountData(file.fileName(), 5000));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));

    const QVariantMap menu = jsonOf(file.readAll())["menu"].toObject().toVariantMap();
    QHash<int, qsizetype> sizes;
    // Iterating a QVariantMap gives its values, so the sections are counted by the id inside them
    // and not by their key in the map.
    for (const QVariant &section : menu["sections"].toMap())
        sizes[section.toMap()["id"].toInt()] = section.toMap()["elementsAsArray"].toList().size();
    EXPECT_EQ(menu["elements"].toMap().size(), 5000);
    EXPECT_EQ(sizes[Sandbox::kLongSectionId], 2000);
    EXPECT_EQ(sizes[Sandbox::kShortSectionId], 20);
}
