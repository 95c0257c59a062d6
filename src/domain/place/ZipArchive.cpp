#include "domain/place/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace {

bool isLink(zip_t *zip, zip_uint64_t index)
{
    // The upper half of the attributes is the Unix file mode.
    constexpr zip_uint32_t kTypeMask = 0170000;
    constexpr zip_uint32_t kLinkType = 0120000;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip, index, 0, nullptr, &attributes);
    return ((attributes >> 16) & kTypeMask) == kLinkType;
}

bool staysInside(const QString &name)
{
    const QString path = QDir::cleanPath(name);
    const bool hasDrive = path.size() > 1 && path[1] == u':';
    return !path.isEmpty() && !hasDrive && !path.startsWith(u'/') && path != u".." && !path.startsWith(u"../");
}

/// Counts what really comes out against `room`, because the sizes that an archive states may be lies.
bool inflateTo(const QString &path, zip_t *zip, zip_uint64_t index, qint64 &room)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip, index, 0), zip_fclose);
    QFile file(path);
    if (!entry || !QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly))
        return false;

    char buffer[64 * 1024];
    // The read that reaches the end fails when the checksum is wrong.
    while (const zip_int64_t count = zip_fread(entry.get(), buffer, sizeof buffer)) {
        room -= count;
        if (count < 0 || room < 0 || file.write(buffer, count) != count)
            return false;
    }
    return file.flush();
}

} // namespace

bool ZipArchive::extract(const QString &archive, const QString &folder)
{
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, nullptr), zip_discard);
    if (!zip)
        return false;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > kMaxEntries)
        return false;

    qint64 room = kMaxBytes;
    for (zip_int64_t index = 0; index < count; ++index) {
        const QString name = QString::fromUtf8(zip_get_name(zip.get(), index, 0)).replace(u'\\', u'/');
        if (!staysInside(name) || isLink(zip.get(), index))
            return false;
        const QString path = folder + u'/' + QDir::cleanPath(name);
        if (!(name.endsWith(u'/') ? QDir().mkpath(path) : inflateTo(path, zip.get(), index, room)))
            return false;
    }
    return true;
}
