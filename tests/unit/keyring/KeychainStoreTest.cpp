/*
 * Runs the keychain store against a real keyring daemon on a private session bus, and against a
 * bus that is missing or silent. The fixture redirects the environment before anything starts, so
 * the store and the child processes see only the temporary home. With a working keyring the test
 * follows an entry through delayed writes and reads from other servers' addresses; without one,
 * the store has to give up soon and leave no secret on disk.
 */
#include "platform/KeychainStore.h"
#include "support/TestSupport.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

using namespace std::chrono_literals;

namespace {

const QString kSecret = "very-secret-token";
// Global because the Qt message handler is a plain function pointer, so the lambda installed there
// can capture nothing.
QStringList logLines;

/// A home and a session bus address of the test's own, so that the developer's keyring is out of reach.
struct Keyring : testing::Test {
    Keyring()
    {
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
            qputenv(name, home.path().toUtf8());
        for (const char *name : {"GNOME_KEYRING_CONTROL", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "DISPLAY"})
            qunsetenv(name);
        qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress.toUtf8());
    }

    ~Keyring() override
    {
        // GLib ends a process whose session bus goes away.
        std::signal(SIGTERM, SIG_IGN);
        for (QProcess *process : {&daemon, &bus}) {
            process->kill();
            process->waitForFinished();
        }
    }

    // The bus can start no services, so nothing outlives the test.
    void startBus()
    {
        QFile config(home.filePath("bus.conf"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("<busconfig><type>session</type><listen>" + busAddress.toUtf8() + R"(</listen>
            <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
            </busconfig>)");
        // Closing flushes the text to disk before the bus reads it. The bus prints its address
        // once it listens, so the first output means that clients can connect.
        config.close();
        bus.start("dbus-daemon", {"--nofork", "--print-address", "--config-file=" + config.fileName()});
        ASSERT_TRUE(bus.waitForReadyRead());
    }

    void startUnlockedKeyring()
    {
        daemon.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        // The daemon reads the password from its standard input up to the end, hence the closed
        // channel. It is ready only when the default alias leads to the login collection, which is
        // polled for.
        daemon.write("password");
        daemon.closeWriteChannel();
        ASSERT_TRUE(waitUntil([] {
            QProcess query;
            query.start("dbus-send",
                        {"--session", "--print-reply", "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                         "org.freedesktop.Secret.Service.ReadAlias", "string:default"});
            return query.waitForFinished() && query.readAll().contains("collection/login");
        }));
    }

    void expectNoSecretInAnyFile() const
    {
        for (QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_FALSE(file.readAll().contains(kSecret.toUtf8())) << file.fileName().toStdString();
        }
    }

    void expectToGiveUpInTime() const
    {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &line) { logLines << line; });
        KeychainStore store("app", QUrl("https://one.example/api/"));
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(store.read("auth"));
        store.write("auth", kSecret, [] { ADD_FAILURE() << "Nothing can have stored it"; });
        // One wait with room for a busy machine, but not two.
        EXPECT_LT(timer.elapsed(), 2 * KeychainStore::kPatience.count());
        // The read and the write together may log one line: the second call must not report the
        // same failure again.
        EXPECT_THAT(logLines, testing::SizeIs(1));
        expectNoSecretInAnyFile();
    }

    // Must stay the first member: busAddress is built from its path, and as members are destroyed
    // in reverse order, the directory is removed after both processes are gone.
    QTemporaryDir home;
    QString busAddress = "unix:path=" + home.filePath("bus");
    QProcess bus;
    QProcess daemon;
};

} // namespace

TEST_F(Keyring, KeepsAnEntryForItsOwnServerOnly)
{
    // A failed ASSERT inside a helper only returns from that helper; this wrapper makes the
    // failure end the test too.
    ASSERT_NO_FATAL_FAILURE(startBus());
    ASSERT_NO_FATAL_FAILURE(startUnlockedKeyring());
    const auto storeFor = [](const char *url) { return KeychainStore("app", QUrl(url), 30s); };

    KeychainStore store = storeFor("https://one.example/api/");
    EXPECT_FALSE(store.read("auth"));

    // Writes do not wait for a keyring that hangs, and keep their order.
    bool isStored = false;
    ::kill(daemon.processId(), SIGSTOP);
    QElapsedTimer timer;
    timer.start();
    // Two writes to one key while the daemon is stopped: if they were swapped, the later read
    // would find "replaced". Both must return early although this store was given 30 seconds.
    store.write("auth", "replaced");
    store.write("auth", kSecret, [&isStored] { isStored = true; });
    EXPECT_LT(timer.elapsed(), KeychainStore::kPatience.count());
    EXPECT_FALSE(isStored);
    ::kill(daemon.processId(), SIGCONT);
    ASSERT_TRUE(waitUntil([&isStored] { return isStored; }));

    // The server is known by scheme, host and port. Letter case in the host, an explicit 443 for
    // https and another path still mean the same one; a different host, scheme or port does not.
    EXPECT_EQ(storeFor("https://ONE.example:443/other/").read("auth"), kSecret);
    for (const char *url : {"https://two.example/api/", "http://one.example/api/", "https://one.example:8443/api/"})
        EXPECT_FALSE(storeFor(url).read("auth")) << url;
    expectNoSecretInAnyFile();
}

TEST_F(Keyring, GivesUpWithoutABus)
{
    expectToGiveUpInTime();
}

TEST_F(Keyring, GivesUpOnABusThatNeverAnswers)
{
    // The connection succeeds but no reply ever comes, so only the store's own time limit can end
    // the wait. Without a bus there is nothing to connect to in the first place.
    QLocalServer silentBus;
    ASSERT_TRUE(silentBus.listen(home.filePath("bus")));
    expectToGiveUpInTime();
}
