/*
 * Opens web pages in the app and checks what they may show, reach and start. Pages come from the
 * sandbox, from a text given to BrowserScreen or from small local servers that live as long as
 * their test. Since a page loads in its own time, its scripts report through the document title,
 * which seeTitle and isHarmless read from the view. A load that is refused or fails ends in
 * kLoadError.
 */
#include "CheckJourney.h"

#include "domain/order/CurrentCheckManager.h"
#include "ui/web/BrowserScreen.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>

namespace {

const Target kLoadError = Target::key("SCREEN_BROWSER_MESSAGE_LOAD_ERROR");

class Web : public CheckJourney {
protected:
    void seeTitle(const QString &title)
    {
        waitFor(
            [&] {
                // The view is looked up anew on each try, as it may not exist yet or may have been
                // replaced. The title alone is not enough, because the spinner can still cover the
                // page.
                const QQuickItem *view = kWebView.findIn(window()->contentItem());
                return view && view->property("title") == title && !sees(Target::ofType("Spinner"));
            },
            "the page " + title);
    }

    void goBackHome()
    {
        pressBack();
        seeScreen(Screens::MAIN);
    }

    static bool isEngineLoaded()
    {
        // Linux lists the libraries mapped into the process here. If the file cannot be opened,
        // the answer is false.
        QFile maps("/proc/self/maps");
        return maps.open(QFile::ReadOnly) && maps.readAll().contains("WebEngineCore");
    }
};

TEST_F(Web, ThePolicyOpensFromTheCheckWhichKeepsItsChoices)
{
    startAtHome();
    reachCheck();
    tap("50");
    // The engine may be loaded only when a page is first needed. This holds only if nothing in the
    // same process has opened a page before.
    EXPECT_FALSE(isEngineLoaded());

    // The fault lasts until clearFaults, so it also meets any repeated request and the error stays
    // until the guest asks again.
    sandbox().failNext(Sandbox::kPage, Fault::drop().always());
    tap(Target::key("fragment_policy_label"));
    see(kLoadError);
    shot("page-failed");
    sandbox().clearFaults();
    tap(Target::key("SCREEN_LOAD_BUTTON_REPEAT"));
    seeWebPage("/");
    shot("policy-page");
    EXPECT_TRUE(isEngineLoaded());

    pressBack();
    seeScreen(Screens::CHECK);
    EXPECT_EQ(CurrentCheckManager::shared().shortchange(), "50");
}

TEST_F(Web, OnlyWebAddressesAndTheGivenTextAreShown)
{
    startAtHome();
    // A local file, a resource of the app and a script are all refused as addresses, with the same
    // error as a failed load.
    for (const char *address : {"file:///etc/passwd", "qrc:/qt/qml/Zorvik/Ui/qmldir", "javascript:alert(1)"}) {
        BrowserScreen::open({"SCREEN_BROWSER_TITLE_PAY", address});
        see(kLoadError);
        goBackHome();
    }

    // The text has letters beyond ASCII, a "#" and a "%", which would be cut or changed if it were
    // passed on as part of an address without encoding. The script puts the file's content in the
    // title if it can read it; otherwise the title tells the type of "qt" and the visible text.
    BrowserScreen::open({.titleKey = "SCREEN_BROWSER_TITLE_ABOUT", .html = R"(<h1>Tere, гость #1 100%</h1><script>
        const file = new XMLHttpRequest();
        file.onloadend = () => document.title = file.responseText || typeof qt + ' ' + document.body.innerText;
        file.open('GET', 'file:///etc/passwd');
        file.send();
    </script>)"});
    // "undefined" means that the page found no "qt" object to reach the app with, and that the
    // file gave it nothing.
    seeTitle("undefined Tere, гость #1 100%");
}

/// Stands in for the programs that the system has for other schemes.
class OutsidePrograms : public QObject {
    Q_OBJECT

public:
    OutsidePrograms()
    {
        // While the handlers are set, QDesktopServices::openUrl calls start by its name for these
        // schemes, which is why start is invokable, and no real program opens.
        for (const QString &scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "start");
    }

    // The handlers point to this object, so they have to go before it does.
    ~OutsidePrograms() override { std::ranges::for_each(kSchemes, QDesktopServices::unsetUrlHandler); }

    Q_INVOKABLE void start(const QUrl &link) { started.append(link.toString()); }

    QStringList started;

private:
    static inline const QStringList kSchemes{"file", "tel", "tool"};
};

TEST_F(Web, APageCannotMoveToAnotherSchemeOrStartAProgram)
{
    OutsidePrograms programs;

    // A tap runs what follows the "#", so that the move counts as the guest's own wish.
    const QByteArray page = R"(<title>ready</title><body style="margin: 0; height: 100vh"><iframe></iframe><script>
        onclick = () => {
            eval(location.hash.slice(1));
            setTimeout(() => document.title = 'stayed', 500);
        };
    </script>)";
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&page, socket] {
            // The request for /redirect is sent on to the tool scheme, and any other request gets
            // the page. No length is given, so the closed connection marks the end of the page.
            socket->write(socket->readAll().startsWith("GET /redirect")
                              ? QByteArray("HTTP/1.0 302 Found\r\nLocation: tool:run\r\n\r\n")
                              : "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n" + page);
            socket->disconnectFromHost();
        });
    });

    startAtHome();
    const QString address = QString("http://127.0.0.1:%1/#").arg(server.serverPort());
    // Two ends are fine: the page is still there and its timer has set "stayed", or the view is
    // gone and the load error shows.
    const auto isHarmless = [&] {
        const QQuickItem *view = kWebView.findIn(window()->contentItem());
        return view ? view->property("title") == "stayed" : sees(kLoadError);
    };
    for (const char *move : {"location='file:///etc/passwd'", "location='tool:run'", "location='/redirect'",
                             "frames[0].location='tel:123'"}) {
        BrowserScreen::open({"SCREEN_BROWSER_TITLE_PAY", address + move});
        // The fresh title makes sure that "stayed" from the round before is not taken for the
        // result of this one.
        seeTitle("ready");
        // A page takes no input before its first frame.
        for (int taps = 0; !isHarmless(); ++taps) {
            ASSERT_LT(taps, 10) << move;
            // The point lies low in the page, away from the frame at its top, which would keep the
            // click from the page's own handler.
            tapAt(kWebView, {0.5, 0.8});
            static_cast<void>(waitUntil(isHarmless, std::chrono::seconds(2)));
        }
        goBackHome();
        EXPECT_TRUE(programs.started.isEmpty()) << move;
    }
}

TEST_F(Web, APageWithAnUntrustedCertificateIsNotShown)
{
    QProcess openssl;
    // Both the key and the self-signed certificate go to the standard output, so one text serves
    // for reading each of them below. The key has no passphrase.
    openssl.startCommand("openssl req -x509 -newkey rsa:2048 -nodes -keyout - -subj /CN=127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Rsa));
    // Without a key and a certificate, the load would fail for another reason and the test would
    // prove nothing.
    ASSERT_FALSE(identity.localCertificate().isNull() || identity.privateKey().isNull());
    QSslServer server;
    server.setSslConfiguration(identity);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The server never answers, so only the certificate can end the load.
    WebPage::timeout = std::chrono::hours(1);

    startAtHome();
    BrowserScreen::open({"SCREEN_BROWSER_TITLE_PAY", QString("https://127.0.0.1:%1/").arg(server.serverPort())});
    see(kLoadError);
}

} // namespace

#include "WebPageTest.moc"
