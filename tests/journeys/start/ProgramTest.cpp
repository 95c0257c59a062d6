/*
 * Starts the built program as a process of its own and judges it from outside, by its log, its
 * exit code, the requests that reach the sandbox and the folders it leaves behind.
 */
#include "core/Config.h"
#include "core/DocumentsManager.h"
#include "core/Folders.h"
#include "support/Sandbox.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

TEST(Program, ReachesTheHomeScreenOnARealDisplay)
{
    Sandbox sandbox("one-restaurant");
    // The program is given the same storage folder below, so it finds this locale at its start.
    DocumentsManager::shared().write("userdefaults", QJsonObject{{"locale", "en_US"}});
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A platform inherited from the test run, such as an offscreen one, would keep the program off
    // the real display.
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("QML_DISABLE_DISK_CACHE");
    const QTemporaryDir home;
    environment.insert("XDG_CACHE_HOME", home.path());
    environment.insert("XDG_DATA_HOME", home.path());
    environment.insert("QT_LOGGING_RULES", "zorvik.navigation.info=true");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    QProcess app;
    app.setProcessEnvironment(environment);
    app.start(APP_PROGRAM, {"--api-url", sandbox.apiUrl(), "--data-dir", Folders::storage(), "--device", "ios"});
    QByteArray log;
    EXPECT_TRUE(waitUntil([&] {
        // Reading empties the buffer, so the pieces are collected; a message may arrive in two
        // parts.
        log += app.readAllStandardError();
        return log.contains("Showing mainScreen") && sandbox.count(Sandbox::kPicture) > 3;
    })) << log.toStdString();
    app.terminate();
    app.waitForFinished();

    // Warnings from QML name the file they come from, so a clean start mentions none.
    EXPECT_FALSE(log.contains(".qml")) << log.toStdString();
    // The caches of the graphics driver belong to the machine; the app's own lie in the data folder.
    EXPECT_FALSE(QDir(home.path()).exists(Config::appId()));
}

TEST(Program, RefusesABadOptionInOneLine)
{
    // The folder in the fourth case cannot be created, because /dev/null is not a directory.
    const QList<QStringList> cases{
        {"--colour"}, {"--device", "watch"}, {"--api-url", "file:///etc"}, {"--data-dir", "/dev/null/x"}, {"extra"}};
    for (const QStringList &options : cases) {
        SCOPED_TRACE(options.join(' ').toStdString());
        QProcess app;
        app.start(APP_PROGRAM, options);
        ASSERT_TRUE(app.waitForFinished());
        EXPECT_EQ(app.exitCode(), 2);
        EXPECT_EQ(app.readAllStandardError().count('\n'), 1);
    }
}
