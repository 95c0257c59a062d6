#include "domain/place/FileManager.h"

#include "core/Config.h"
#include "core/Folders.h"
#include "core/SHA.h"
#include "core/WebAddress.h"
#include "domain/account/App.h"
#include "domain/place/Place.h"
#include "domain/place/ZipArchive.h"
#include "platform/DeviceManager.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

#include <utility>

namespace {

const QString kMenuFile = QStringLiteral("/rc_menu.json");

std::optional<QJsonObject> readRecord(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

QString retiredPath(const QString &folder)
{
    return folder + ".old";
}

/// Undoes a swap that ended between its two renames. Renaming does nothing while the folder exists.
void recover(const QString &folder)
{
    QDir().rename(retiredPath(folder), folder);
}

/// Puts the unpacked folder in place of the old one whole. Unpacked in place, an archive found damaged part way would
/// leave the entries written before it, its menu among them, for the next start to open as good data. Since only the
/// menu is ever read, the swap also keeps no file of an older archive.
bool swapIn(const QString &fresh, const QString &folder)
{
    QDir retired(retiredPath(folder));
    if (!retired.removeRecursively() || (QFile::exists(folder) && !QDir().rename(folder, retired.path())))
        return false;
    if (!QDir().rename(fresh, folder)) {
        recover(folder);
        return false;
    }
    retired.removeRecursively();
    return true;
}

/// Owner ids and data versions are a server's own: after a switch of server the data of the other must not open.
QString serverFolder()
{
    return SHA::getSHA256(WebAddress::originOf(QUrl(App::apiUrl()))).left(16);
}

/// The data of an owner that has no folder of its own, kept from its download until the next `open` takes it.
struct Uncached {
    QString ownerId;
    std::optional<QJsonObject> data;
};
std::optional<Uncached> uncached;

/// Whether an owner id from the server can name a folder of the cache. A separator, a drive, a dot name or a control
/// character could reach out of it, and a long name might not fit the file system's limit on a name.
bool isFolderName(const QString &id)
{
    constexpr qsizetype kLongest = 60;
    const auto isUnsafe = [](QChar c) {
        return c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control;
    };
    return !id.isEmpty() && id.size() <= kLongest && id != "." && id != ".." && std::ranges::none_of(id, isUnsafe);
}

FileManager::SaveResult unpack(const QByteArray &archive, const QString &folder)
{
    recover(folder);
    QFile file(folder + "/menu.zip");
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size() ||
        !file.flush())
        return FileManager::NotWritten;
    file.close();
    return FileManager::unzip(file.fileName(), folder) ? FileManager::Saved : FileManager::Damaged;
}

} // namespace

FileManager::SaveResult FileManager::save(const QString &type, const QByteArray &archive)
{
    if (type != ACCOUNT_DATA)
        return NotWritten;
    const QString ownerId = Place::ownerInfo().id;
    const QString owner = ownerPath(ownerId);
    if (!owner.isEmpty())
        return unpack(archive, owner + "/data");
    // An owner without a folder of its own keeps nothing, so its download only goes to the `open` that follows.
    const QTemporaryDir scratch;
    const SaveResult result = scratch.isValid() ? unpack(archive, scratch.filePath("data")) : NotWritten;
    if (result == Saved)
        uncached = Uncached{ownerId, readRecord(scratch.filePath("data") + kMenuFile)};
    return result;
}

std::optional<QJsonObject> FileManager::open(const QString &type, const QString &ownerId)
{
    const QString owner = ownerPath(ownerId);
    if (owner.isEmpty()) {
        if (type != ACCOUNT_DATA || !uncached || uncached->ownerId != ownerId)
            return std::nullopt;
        return std::exchange(uncached, std::nullopt)->data;
    }
    if (type == THEME_DATA)
        return readRecord(owner + "/theme/theme.json");
    if (type != ACCOUNT_DATA)
        return std::nullopt;
    recover(owner + "/data");
    return readRecord(owner + "/data" + kMenuFile);
}

bool FileManager::unzip(const QString &archive, const QString &folder)
{
    const QString target = QDir::cleanPath(folder);
    // The name is fixed, so that what a killed run left here goes with the next unpack.
    QDir fresh(target + ".new");
    const auto cleanUp = qScopeGuard([&fresh] { fresh.removeRecursively(); });
    // An archive without a readable menu would open an empty catalogue as a finished start, in place of the cached one.
    if (!fresh.removeRecursively() || !ZipArchive::extract(archive, fresh.path()) ||
        !readRecord(fresh.path() + kMenuFile) || !swapIn(fresh.path(), target))
        return false;
    QFile::remove(archive);
    return true;
}

QString FileManager::defaultPath()
{
    if (DeviceManager::shared().isMobile())
        return {};
    const QString appId = Config::appId();
    return appId.section(u'.', 0, 1) + u'/' + appId + u'/';
}

QString FileManager::ownerPath(const QString &ownerId)
{
    // None for no id either: all owners without one would share a folder, and one would open another's data.
    if (!isFolderName(ownerId))
        return {};
    return Folders::cache() + u'/' + defaultPath() + serverFolder() + u'/' + ownerId;
}

QString FileManager::themePath()
{
    const QString owner = ownerPath(Place::ownerInfo().id);
    return owner.isEmpty() ? QString() : QDir::toNativeSeparators(owner + "/theme/");
}
