/*
 * Unpacks an archive from a memory map of the file. `extract` finds the central directory through
 * the end record and walks its entries: `readEntry` parses the header, the name and the link type
 * are checked, and `inflateTo` writes the bytes while counting them against one limit for the
 * whole archive. Header parsing goes through `Fields`, which checks each read against the range it
 * was given. The first failure ends the run, and what was written by then stays on disk.
 */
#include "domain/place/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <memory>
#include <optional>

namespace {

constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kLocatorSignature = 0x07064b50;
constexpr quint32 kLargeEndSignature = 0x06064b50;
constexpr quint32 kEntrySignature = 0x02014b50;
constexpr quint32 kLocalSignature = 0x04034b50;
constexpr int kEndBytes = 22;
constexpr int kLocatorBytes = 20;
constexpr int kLocalBytes = 30;
constexpr quint16 kLargeSizesTag = 0x0001;
constexpr quint16 kEncrypted = 1;
constexpr quint16 kStored = 0;
constexpr quint16 kDeflated = 8;
constexpr quint32 kUnknown32 = 0xffffffff;
constexpr quint16 kUnknown16 = 0xffff;

/// Reads the little-endian fields of a part of the archive. A read past its end gives 0 and spoils the reader.
class Fields {
public:
    // Keeps only the pointer, so the mapped bytes must outlive the reader.
    Fields(const uchar *data, qint64 size) : m_data(data), m_size(size) {}

    quint64 number(int bytes)
    {
        if (!has(bytes))
            return 0;
        quint64 value = 0;
        // The last byte is the highest: 50 4b 05 06 reads as 0x06054b50. Calls for more than 8
        // bytes serve only to skip, and their value is dropped.
        for (int at = bytes - 1; at >= 0; --at)
            value = value << 8 | m_data[m_at + at];
        m_at += bytes;
        return value;
    }

    QByteArray text(qint64 bytes)
    {
        if (!has(bytes))
            return {};
        const QByteArray value(reinterpret_cast<const char *>(m_data + m_at), bytes);
        m_at += bytes;
        return value;
    }

    const uchar *here() const { return m_data + m_at; }

    // The part is bounded by its own length and has its own state, so a bad read inside it does
    // not spoil the reader it was cut from.
    Fields part(qint64 bytes)
    {
        if (!has(bytes))
            return {nullptr, 0};
        const Fields value(m_data + m_at, bytes);
        m_at += bytes;
        return value;
    }

    bool isSound() const { return m_isSound; }
    bool isAtEnd() const { return m_at >= m_size; }

private:
    bool has(qint64 bytes)
    {
        // Once false it stays false, so a caller may read a run of fields and test `isSound` once
        // at the end. Comparing with what is left, instead of adding to `m_at`, cannot overflow.
        m_isSound = m_isSound && bytes >= 0 && bytes <= m_size - m_at;
        return m_isSound;
    }

    const uchar *m_data;
    qint64 m_size;
    qint64 m_at = 0;
    bool m_isSound = true;
};

struct Entry {
    QString name;
    quint16 flags = 0;
    quint16 method = 0;
    quint32 checksum = 0;
    quint64 packedSize = 0;
    quint64 size = 0;
    quint64 offset = 0;
    quint32 attributes = 0;
};

struct Directory {
    quint64 count = 0;
    quint64 size = 0;
    quint64 offset = 0;
};

/// The end record, and the larger one that it points to when the archive needs 64-bit counts.
std::optional<Directory> directoryOf(const uchar *data, qint64 size)
{
    qint64 end = size - kEndBytes;
    // A comment of up to 65535 bytes may follow the end record, so the search runs backwards over
    // that range. For 70000 bytes it goes from 69978 down to 4443.
    const qint64 lowest = std::max<qint64>(0, end - kUnknown16);
    while (end >= lowest && Fields(data + end, 4).number(4) != kEndSignature)
        --end;
    if (end < lowest)
        return std::nullopt;

    Fields record(data + end + 4, kEndBytes - 4);
    record.number(6);
    // Braces guarantee that the reads run from left to right, as the fields lie; parentheses would
    // not.
    Directory directory{record.number(2), record.number(4), record.number(4)};
    // A field with all its bits set says that the real value stands in the larger record.
    if (directory.count != kUnknown16 && directory.size != kUnknown32 && directory.offset != kUnknown32)
        return directory;

    if (end < kLocatorBytes)
        return std::nullopt;
    // The locator stands directly before the end record and gives the offset of the larger one.
    Fields locator(data + end - kLocatorBytes, kLocatorBytes);
    if (locator.number(4) != kLocatorSignature)
        return std::nullopt;
    locator.number(4);
    const quint64 largeEnd = locator.number(8);
    if (largeEnd > quint64(size))
        return std::nullopt;
    Fields large(data + largeEnd, size - qint64(largeEnd));
    if (large.number(4) != kLargeEndSignature)
        return std::nullopt;
    large.number(8 + 2 + 2 + 4 + 4 + 8);
    directory = {large.number(8), large.number(8), large.number(8)};
    if (!large.isSound())
        return std::nullopt;
    return directory;
}

/// The sizes and the offset that do not fit their 32-bit fields stand in an extra field, in this order.
void readLargeSizes(Fields extra, Entry &entry)
{
    while (extra.isSound() && !extra.isAtEnd()) {
        const quint64 tag = extra.number(2);
        Fields field = extra.part(qint64(extra.number(2)));
        if (tag != kLargeSizesTag)
            continue;
        // Only values whose 32-bit field is full are present here, so reading one for a field that
        // did fit would shift those after it.
        for (quint64 *value : {&entry.size, &entry.packedSize, &entry.offset}) {
            if (*value == kUnknown32)
                *value = field.number(8);
        }
    }
}

// Leaves the reader at the next entry, which is why even the comment is stepped over. Fields of no
// use here are read and dropped to keep the place, and an entry that is cut off is caught by the
// one test at the end.
std::optional<Entry> readEntry(Fields &directory)
{
    if (directory.number(4) != kEntrySignature)
        return std::nullopt;
    Entry entry;
    directory.number(4);
    entry.flags = quint16(directory.number(2));
    entry.method = quint16(directory.number(2));
    directory.number(4);
    entry.checksum = quint32(directory.number(4));
    entry.packedSize = directory.number(4);
    entry.size = directory.number(4);
    const qint64 nameBytes = qint64(directory.number(2));
    const qint64 extraBytes = qint64(directory.number(2));
    const qint64 commentBytes = qint64(directory.number(2));
    directory.number(4);
    entry.attributes = quint32(directory.number(4));
    entry.offset = directory.number(4);
    entry.name = QString::fromUtf8(directory.text(nameBytes));
    readLargeSizes(directory.part(extraBytes), entry);
    directory.part(commentBytes);
    if (!directory.isSound())
        return std::nullopt;
    return entry;
}

bool isLink(const Entry &entry)
{
    // The upper half of the attributes is the Unix file mode.
    constexpr quint32 kTypeMask = 0170000;
    constexpr quint32 kLinkType = 0120000;
    // A link's mode 0120777 gives 0120000 under the mask, while a plain file's 0100644 gives
    // 0100000.
    return ((entry.attributes >> 16) & kTypeMask) == kLinkType;
}

bool staysInside(const QString &name)
{
    // Cleaning resolves the inner steps first: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused.
    const QString path = QDir::cleanPath(name);
    const bool hasDrive = path.size() > 1 && path[1] == u':';
    return !path.isEmpty() && !hasDrive && !path.startsWith(u'/') && path != u".." && !path.startsWith(u"../");
}

/// Where the entry's packed bytes begin, after its local header. Null when they do not lie within the archive.
const uchar *packedBytesOf(const uchar *data, qint64 size, const Entry &entry)
{
    // Both values are unsigned 64-bit numbers; this test keeps the casts to qint64 below from
    // turning negative.
    if (entry.offset > quint64(size) || entry.packedSize > quint64(size))
        return nullptr;
    Fields local(data + entry.offset, size - qint64(entry.offset));
    if (local.number(4) != kLocalSignature)
        return nullptr;
    local.number(kLocalBytes - 8);
    // The local header states its own name and extra lengths, which may differ from the
    // directory's, so they are read again here.
    const qint64 nameBytes = qint64(local.number(2));
    const qint64 extraBytes = qint64(local.number(2));
    local.part(nameBytes + extraBytes);
    const uchar *packed = local.here();
    local.part(qint64(entry.packedSize));
    return local.isSound() ? packed : nullptr;
}

/// Counts what really comes out against `room`, because the sizes that an archive states may be lies.
bool inflateTo(const QString &path, const uchar *data, qint64 size, const Entry &entry, qint64 &room)
{
    if ((entry.flags & kEncrypted) || (entry.method != kStored && entry.method != kDeflated))
        return false;
    const uchar *packed = packedBytesOf(data, size, entry);
    QFile file(path);
    if (!packed || !QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly))
        return false;

    z_stream stream{};
    // The negative window size asks zlib for raw deflate data, which is how ZIP stores it, without
    // a zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    // Frees the inflate state on every return below.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);
    const auto *input = reinterpret_cast<const char *>(packed);
    uLong checksum = crc32(0, nullptr, 0);
    quint64 written = 0;
    const auto put = [&](const char *bytes, qint64 count) {
        room -= count;
        written += quint64(count);
        checksum = crc32(checksum, reinterpret_cast<const Bytef *>(bytes), uInt(count));
        // The limit is tested before the write, so the block that would exceed it never reaches
        // the file.
        return room >= 0 && file.write(bytes, count) == count;
    };

    if (entry.method == kStored) {
        if (!put(input, qint64(entry.packedSize)))
            return false;
    } else {
        char buffer[64 * 1024];
        stream.next_in = const_cast<Bytef *>(packed);
        stream.avail_in = uInt(entry.packedSize);
        for (int status = Z_OK; status != Z_STREAM_END;) {
            stream.next_out = reinterpret_cast<Bytef *>(buffer);
            stream.avail_out = sizeof buffer;
            // When the input runs out before the stream ends, inflate can make no progress and
            // returns Z_BUF_ERROR, so a truncated entry fails instead of looping.
            status = inflate(&stream, Z_NO_FLUSH);
            if ((status != Z_OK && status != Z_STREAM_END) || !put(buffer, qint64(sizeof buffer - stream.avail_out)))
                return false;
        }
    }
    // A wrong checksum or size means a damaged or forged entry.
    return checksum == entry.checksum && written == entry.size && file.flush();
}

} // namespace

bool ZipArchive::extract(const QString &archive, const QString &folder)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kEndBytes)
        return false;
    const qint64 size = file.size();
    // The map lasts as long as `file`, which is declared first and so outlives the readers made
    // below.
    const uchar *data = file.map(0, size);
    const std::optional<Directory> directory = data ? directoryOf(data, size) : std::nullopt;
    // The offset is tested first, so subtracting it cannot wrap, whereas offset plus size could.
    if (!directory || directory->count > quint64(kMaxEntries) || directory->offset > quint64(size) ||
        directory->size > quint64(size) - directory->offset)
        return false;

    Fields entries(data + directory->offset, qint64(directory->size));
    // One allowance for all entries: each call of `inflateTo` takes from it, so many small files
    // use it up as one large file does.
    qint64 room = kMaxBytes;
    for (quint64 index = 0; index < directory->count; ++index) {
        std::optional<Entry> entry = readEntry(entries);
        if (!entry)
            return false;
        // Backslashes become slashes before the check, so "..\x" is seen as "../x" and refused.
        const QString name = entry->name.replace(u'\\', u'/');
        if (!staysInside(name) || isLink(*entry))
            return false;
        const QString path = folder + u'/' + QDir::cleanPath(name);
        // A name that ends in a slash is a folder. The test looks at `name`, since cleaning has
        // taken the slash off `path`. Of two files with the same name, the later overwrites the
        // earlier.
        if (!(name.endsWith(u'/') ? QDir().mkpath(path) : inflateTo(path, data, size, *entry, room)))
            return false;
    }
    return true;
}
