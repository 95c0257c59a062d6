#include "platform/simulated/SimulatedPushService.h"

#include "core/Folders.h"
#include "core/Scheduler.h"

#include <QDir>
#include <QUuid>

namespace {

// Real time, because it is another process that needs it to finish writing a file.
constexpr std::chrono::milliseconds kSettlingTime{100};

} // namespace

QString SimulatedPushService::inboxFolder()
{
    return Folders::storage() + "/push-inbox";
}

QString SimulatedPushService::refusalFile()
{
    return Folders::storage() + "/push-denied";
}

void SimulatedPushService::setup()
{
    m_settling.setSingleShot(true);
    m_settling.setInterval(kSettlingTime);
    connect(&m_settling, &QTimer::timeout, this, &SimulatedPushService::deliverInbox);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settling, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settling, qOverload<>(&QTimer::start));
    if (QDir().mkpath(inboxFolder()))
        m_watcher.addPath(inboxFolder());
    m_settling.start();
}

void SimulatedPushService::requestAuthorisation()
{
    Scheduler::after({}, this, [this] {
        m_authorisation = QFile::exists(refusalFile()) ? Authorisation::Denied : Authorisation::Authorised;
        emit authorisationChanged(m_authorisation);
    });
}

void SimulatedPushService::requestToken()
{
    if (m_authorisation != Authorisation::Authorised)
        return;
    // A data folder is one installation, and keeps its token.
    const QString token = "simulated-" + QUuid::createUuidV5({}, Folders::storage()).toString(QUuid::Id128);
    Scheduler::after({}, this, [this, token] { emit tokenIssued(token); });
}

void SimulatedPushService::deliverInbox()
{
    for (const QFileInfo &entry : QDir(inboxFolder()).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        // Its writer has not begun yet, and the folder's watch does not tell when it does.
        if (entry.size() == 0) {
            m_watcher.addPath(entry.filePath());
        } else if (file.open(QIODevice::ReadOnly)) {
            const QByteArray payload = file.readAll();
            if (file.remove() && m_authorisation == Authorisation::Authorised)
                emit messageReceived(payload);
        }
    }
}
