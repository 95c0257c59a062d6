/*
 * Gives the tests their common ground: waiting inside the event loop, setting the clock, parsing
 * JSON, and printing Qt values readably in failure messages. runTests() sets up the data folder
 * and the device's app id before any test runs.
 */
#include "support/TestSupport.h"

#include "core/AppManager.h"
#include "core/Clock.h"
#include "core/Config.h"
#include "core/Folders.h"
#include "core/Json.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTimer>

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    QTimer wakeUp;
    // WaitForMoreEvents sleeps until an event comes. The 5 ms timer supplies one, so that the
    // condition and the deadline are checked even when nothing else happens.
    wakeUp.start(5);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() does not carry out deleteLater(), so these deletions are sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void setClock(const QDateTime &moment)
{
    Clock::set(moment);
    AppManager::shared().init();
}

QJsonObject jsonOf(const QByteArray &text)
{
    const QJsonValue value = Json::parse(text);
    EXPECT_TRUE(value.isObject()) << "Not a JSON record: " << text.toStdString();
    return value.toObject();
}

int runTests(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Has to live until the tests have run, since its destructor removes the folder.
    const QTemporaryDir dataFolder;
    Folders::setRoot(dataFolder.path());
    // What the device record does at start, for the tests that never start the app.
    Config::setDeviceAppId(Config::appId());
    return RUN_ALL_TESTS();
}

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QJsonValue &value, std::ostream *out)
{
    *out << Json::serialize(value).toStdString();
}

void PrintTo(const QJsonObject &record, std::ostream *out)
{
    PrintTo(QJsonValue(record), out);
}
