/*
 * Stores each JSON value as a file of its own, turning names into paths under the storage folder
 * and values into text through Json. Documents are written through the same atomic routine that is
 * open to callers with a full path of their own. The shared instance keeps no contents, so each
 * read goes to the disk.
 */
#include "core/DocumentsManager.h"

#include "core/Folders.h"
#include "core/Json.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSaveFile>

namespace {

Q_LOGGING_CATEGORY(lcStorage, "zorvik.storage")

QString pathOf(const QString &filename)
{
    return Folders::storage() + '/' + filename;
}

} // namespace

DocumentsManager &DocumentsManager::shared()
{
    static DocumentsManager manager;
    return manager;
}

bool DocumentsManager::write(const QString &filename, const QJsonValue &data)
{
    return writeFile(pathOf(filename), Json::serialize(data));
}

QJsonValue DocumentsManager::read(const QString &filename) const
{
    QFile file(pathOf(filename));
    return file.open(QIODevice::ReadOnly) ? Json::parse(file.readAll()) : QJsonValue(QJsonValue::Undefined);
}

void DocumentsManager::remove(const QString &filename)
{
    QFile::remove(pathOf(filename));
}

bool DocumentsManager::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile collects the bytes in a temporary file and replaces the target only on commit. The
    // chain stops at the first failure, so commit is not reached and the old file stays.
    // Permissions are narrowed before any content is written.
    QSaveFile file(path);
    // Flushed by hand, because commit() does not notice when its own last flush fails.
    const bool isWritten = file.open(QIODevice::WriteOnly) &&
                           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                           file.write(bytes) == bytes.size() && file.flush() && file.commit();
    if (!isWritten) {
        qCWarning(lcStorage) << "Could not write" << path << "-" << file.errorString();
        return false;
    }
    // Repeated after each write, because the commit puts a new file at the path.
    if (m_excludeFromBackup)
        m_excludeFromBackup(path);
    return true;
}

void DocumentsManager::setBackupExcluder(std::function<void(const QString &)> exclude)
{
    m_excludeFromBackup = std::move(exclude);
}
