/*
 * Resolves the storage and cache folders on each call, creating them if needed. A custom root
 * affects only later calls, so it has to be set before the first file is used.
 */
#include "core/Folders.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// Empty means the platform's standard folders.
QString customRoot;

QString created(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

} // namespace

void Folders::setRoot(const QString &root)
{
    // Made absolute so that a later change of working directory does not move the files.
    customRoot = QDir(root).absolutePath();
}

QString Folders::storage()
{
    return created(customRoot.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                        : customRoot);
}

QString Folders::cache()
{
    return created(customRoot.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                        : customRoot + "/cache");
}
