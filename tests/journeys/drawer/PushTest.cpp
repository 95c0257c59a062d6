/*
 * Drops JSON messages into the inbox folder of the simulated push service and checks what the app
 * makes of them: which popup opens, which messages are dropped, what the back key does and what
 * gets registered. A test usually hands over a payload with send(), which waits until the message
 * file is gone, then looks at the stage or at PopupLayer. The messages share one file name, so
 * they have to go one at a time.
 */
#include "support/journey/Journey.h"

#include "api/ApiRequests.h"
#include "core/Json.h"
#include "features/notices/NotificationPopups.h"
#include "platform/simulated/SimulatedPushService.h"
#include "support/journey/SideDrawer.h"
#include "ui/popups/PopupLayer.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

class Push : public Journey {
protected:
    // The QFile closes when it goes out of scope, so the payload is complete on disk by the time
    // the caller has the path.
    static QString write(const QByteArray &payload)
    {
        QDir().mkpath(SimulatedPushService::inboxFolder());
        QFile file(SimulatedPushService::inboxFolder() + "/message.json");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(payload);
        return file.fileName();
    }

    // Returns when the file is gone, which says nothing about a popup: dropped messages leave the
    // inbox as well.
    void send(const QByteArray &payload)
    {
        const QString path = write(payload);
        waitFor([&] { return !QFile::exists(path); }, "the message to be delivered");
    }

    // Waits until no modal at all is left, so it fits only when the message is the last one open.
    void close()
    {
        tap(Target::key("dialog_button_close"));
        waitFor([] { return !PopupLayer::shared().hasModal(); }, "the message to close");
    }
};

TEST_F(Push, ShowsEachTypeInEachPayloadShape)
{
    const QString shapes[] = {
        R"({"documentType": %1, "title": "Hello", "text": "Soup is on", "sum": 150, "image": "%2", "uid": %3})",
        R"({"data": {"documentType": "%1", "sum": "150", "image": "%2", "uid": "%3"},
            "notification": {"title": "Hello", "body": "Soup is on"}})",
        R"({"documentType": %1, "sum": 150, "image": "%2", "uid": %3,
            "aps": {"alert": {"title": "Hello", "body": "Soup is on"}}})",
    };
    const std::pair<int, QString> types[] = {
        {1, "NotificationFullPageView"}, {16, "NotificationFullPageView"},  {4, "AlertDialogView"},
        {256, "AlertDialogView"},        {1024, "NotificationLoyaltyView"},
    };
    startAtHome();
    // Runs on across the shapes, which gives the 15 messages the uids 1 to 15. A uid that came
    // twice would be dropped as a repeat.
    int uid = 0;
    for (const QString &shape : shapes) {
        for (const auto &[type, view] : types) {
            send(shape.arg(type).arg(sandbox().origin() + "/pictures/place-harbour.png").arg(++uid).toUtf8());
            see(Target::ofType(view));
            see("Hello");
            see("Soup is on");
            // The sum must show for type 1024 and must not show for the others; one comparison
            // covers both.
            EXPECT_EQ(sees(Target::containing("150")), type == 1024);
            shot(QString("push-%1").arg(type));
            close();
        }
    }
}

TEST_F(Push, AsksForTheReviewOfAnOrder)
{
    startSignedIn();
    send(R"({"data": {"documentType": "8", "orderId": "5004"}})");
    see(Target::ofType("OrderReviewView"));
    see(Target::containing("5004"));
}

TEST_F(Push, DropsRepeatsBrokenPayloadsAndTypesThatLeadNowhere)
{
    startAtHome();
    for (const QByteArray payload : {R"({"uid": 7, "text": "a"})", R"({"text": "a"})"}) {
        send(payload);
        close();
    }
    // A message without a uid reads the uid 0, so it is a repeat of the first one without a uid.
    for (const QByteArray payload :
         {R"({"uid": "7", "text": "c"})", R"({"text": "b"})", R"({"uid": "x", "text": "e"})", R"({"text": )", "[1]",
          "4", R"({"uid": 8, "documentType": 2048})", R"({"uid": 8, "text": "d"})"}) {
        // The string "7" repeats the number 7. The first message with uid 8 opens nothing, yet its
        // uid counts as used, so the second one is dropped too.
        send(payload);
        EXPECT_FALSE(PopupLayer::shared().hasModal()) << payload.toStdString();
    }
}

TEST_F(Push, BackKeyClosesTheBonusCardButNotALonePage)
{
    startAtHome();
    send(Json::serialize(
        QJsonObject{{"documentType", 1}, {"title", "Our story"}, {"text", QString("A long story. ").repeated(400)}}));
    // The page below came without a uid, so this message needs one of its own or it would pass for
    // a repeat.
    send(R"({"documentType": 1024, "title": "Points", "uid": 1})");
    pressBack();
    see("Our story");
    // The page has to survive this key, because close() below still needs its button.
    pressBack();
    shot("push-long-page");
    close();
}

TEST_F(Push, BackKeyLeavesAPageOverTheBusyPopupOrTheSideMenuOpen)
{
    const auto pageIsOpen = [] { return PopupLayer::opened<NotificationFullPagePopup>().size() == 1; };
    startSignedIn();
    sandbox().failNext("GetProfile", Fault::stall());
    ApiRequests::getProfile(true);
    waitFor([&] { return sandbox().stalledCount() == 1; });
    send(R"({"documentType": 16, "title": "Our story"})");
    waitFor([] { return PopupLayer::shared().topModal()->isAtRest(); }, "the page to open");
    // The guest is never at rest under the busy popup, so the key goes in at once.
    QTest::keyClick(window(), Qt::Key_Escape);
    EXPECT_TRUE(pageIsOpen()) << "over the busy popup";
    sandbox().release();
    waitForReplies();
    close();

    SideDrawer::open(*this);
    send(R"({"documentType": 1, "title": "Our menu", "uid": 1})");
    see("Our menu");
    pressBack();
    EXPECT_TRUE(pageIsOpen()) << "over the side menu";
}

TEST_F(Push, MessageThatWaitsAtTheStartDoesNotHoldItUp)
{
    // Uses write() and not send(): before the launch no app is running to take the file, so
    // waiting for that would fail.
    write(R"({"documentType": 1024, "title": "Points", "sum": 5})");
    sandbox().failNext("GetObjects", Fault::stall());
    sandbox().patchNotifications({{"items", QJsonArray()}});
    launch({});
    // Looked for while GetObjects is still unanswered, so the message cannot depend on that reply.
    see("Points");
    sandbox().release();
    seeScreen(Screens::MAIN);
    close();
    scrollTo(Target("Side menu"));
}

TEST_F(Push, ReportsTheTokenAndAgainWhenTheAppComesBack)
{
    startAtHome();
    EXPECT_EQ(sandbox().lastData("Register")["fcmStatus"], 1);
    EXPECT_NE(sandbox().lastData("Register")["fcmToken"], "");

    // Taken before the signals, so that only a further registration ends the wait.
    const int registrations = sandbox().count("Register");
    // What the platform reports when the guest leaves the app and comes back.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    waitForRequests("Register", registrations + 1);
}

TEST_F(Push, ReportsARefusedPermissionAndShowsNothing)
{
    ASSERT_TRUE(QFile(SimulatedPushService::refusalFile()).open(QIODevice::WriteOnly));
    startAtHome();
    EXPECT_EQ(sandbox().lastData("Register")["fcmStatus"], 8);
    EXPECT_EQ(sandbox().lastData("Register")["fcmToken"], "");
    send(R"({"text": "a"})");
    EXPECT_FALSE(PopupLayer::shared().hasModal());
}
