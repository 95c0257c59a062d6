/*
 * Traces a seven-step gesture along the app bar of the about page, which brings up a field for
 * another server address, and checks that an applied address takes effect at the next start. The
 * slide helpers follow the step counter of the page's gesture, so they work only while the about
 * page is active. The restart test applies the address in an earlier run and then launches again
 * on what that run has stored.
 */
#include "support/journey/Journey.h"

#include "core/Config.h"
#include "core/DocumentsManager.h"
#include "domain/account/App.h"
#include "features/about/AboutAppScreen.h"
#include "support/journey/SideDrawer.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/theme/Sizes.h"

#include <QQuickWindow>
#include <QTest>

class ServerSwitch : public Journey {
protected:
    void openAboutPage()
    {
        SideDrawer::choose(*this, "NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_APP");
        seeScreen(Screens::ABOUT_APP);
    }

    static int stepsDone() { return BaseHandler::root().activeScreen<AboutAppScreen>()->gesture()->stepsDone(); }
    static QPoint onAppBar(int x) { return {x, Sizes::header() - 20}; }
    int rightEnd() const { return window()->width() - 10; }

    // Waits for the counter before the next move, because moves that follow too quickly set the
    // gesture back to 0.
    void slideTo(int x, int steps)
    {
        QTest::mouseMove(window(), onAppBar(x));
        waitFor([&] { return stepsDone() == steps; }, QString("step %1").arg(steps));
    }

    // In a window 400 wide the pointer goes down at 390 and moves to 389, 100, 10 and 100. The
    // button stays down, so the caller has to end with letGo().
    void traceUpToTheMiddle()
    {
        QTest::mousePress(window(), Qt::LeftButton, {}, onAppBar(rightEnd()));
        slideTo(rightEnd() - 1, 1);
        slideTo(100, 2);
        slideTo(10, 3);
        slideTo(100, 4);
    }

    void traceAll()
    {
        traceUpToTheMiddle();
        slideTo(window()->width() / 2, 5);
        slideTo(10, 6);
        slideTo(12, 7);
        shot("about-gesture");
        letGo();
    }

    void letGo() { QTest::mouseRelease(window(), Qt::LeftButton, {}, onAppBar(12)); }
    // Compares a single pixel, the second from the right in the second row, with the exact colour.
    bool showsMarker() const { return window()->grabWindow().pixelColor(window()->width() - 2, 1) == Qt::green; }
};

TEST_F(ServerSwitch, UnfinishedOrHastyGestureOpensNothing)
{
    startAtHome();
    openAboutPage();
    traceUpToTheMiddle();
    letGo();
    EXPECT_EQ(stepsDone(), 0);

    traceUpToTheMiddle();
    // Neither move waits for its step, which is what makes the gesture hasty.
    QTest::mouseMove(window(), onAppBar(window()->width() / 2));
    QTest::mouseMove(window(), onAppBar(10));
    EXPECT_EQ(stepsDone(), 0);
    letGo();
    EXPECT_FALSE(sees("Apply"));

    traceUpToTheMiddle();
    BaseHandler::root().refreshActiveScreen();
    EXPECT_EQ(stepsDone(), 0);
    letGo();

    tap(Target("Back"));
    seeScreen(Screens::MAIN);
}

TEST_F(ServerSwitch, AppliedServerIsUsedAndMarkedAfterARestart)
{
    inEarlierRun([&] {
        startAtHome();
        EXPECT_FALSE(showsMarker());
        openAboutPage();
        traceAll();
        const Target input = Target::ofType("StyledInput");
        // Taken as written; a start that cannot use it talks to the default server.
        fill(input, "ftp://example.com/api/");
        tap("Apply");
        shot("server-switch");
        EXPECT_EQ(App::customServer(), "ftp://example.com/api/");

        // Both names lead to this machine, so the sandbox still answers, while the host in the URL
        // shows after the restart which address is in use.
        fill(input, sandbox().apiUrl().replace("127.0.0.1", "localhost"));
        tap("Apply");
        tap("Close");
        // The page stays hidden for the rest of this screen's life, and comes back with the next one.
        waitForRest();
        seeNo(Target::ofType("WebPageView"));
        tap(Target("Back"));
        openAboutPage();
        see(Target::ofType("WebPageView"));
    });

    launch();
    seeScreen(Screens::MAIN);
    EXPECT_TRUE(showsMarker());
    EXPECT_EQ(QUrl(App::apiUrl()).host(), "localhost");
    EXPECT_EQ(sandbox().count(Sandbox::kArchive), 2);

    openAboutPage();
    traceAll();
    tap(Config::API_URL());
    tap("Apply");
    // Read from the document itself, so the check covers what has really been stored.
    EXPECT_EQ(DocumentsManager::shared().read("zorvikpersonal.json")["customServer"], "");
}

TEST_F(ServerSwitch, StoredValueThatIsNoAddressIsIgnored)
{
    // Has to be in place before the start that reads it.
    DocumentsManager::shared().write("zorvikpersonal.json", jsonOf(R"({"ownerId": "2001", "customServer": "oops"})"));
    startAtHome({.owner = 0});
    EXPECT_FALSE(showsMarker());
}
