#include "transport/PictureCache.h"

#include "transport/HttpTransfer.h"
#include "transport/PictureDecoder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <mutex>

namespace {

constexpr qsizetype kImageBytes = 48 << 20;
// Files are held too, on disk, so that showing a picture at a second size needs no second fetch.
constexpr qsizetype kFileBytes = 16 << 20;
// Qt opens six connections to a host; two stay free for other downloads.
constexpr int kParallelFetches = 4;
constexpr int kParallelDecodes = 2;

const QString kLockName = QStringLiteral("lock");

QString folderPrefix()
{
    return QCoreApplication::applicationName() + QStringLiteral("-pictures-");
}

// A process that was killed leaves its folder behind. The first cache of the next one removes every folder whose lock
// has no living owner.
void removeAbandonedFolders()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const QDir temporary = QDir::temp();
        const QDateTime settled = QDateTime::currentDateTimeUtc().addSecs(-60);
        for (const QString &name : temporary.entryList({folderPrefix() + '*'}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            QDir folder(temporary.filePath(name));
            // A folder made a moment ago may belong to a process that is starting and has not locked it yet.
            if (QFileInfo(folder.path()).lastModified().toUTC() > settled)
                continue;
            QLockFile lock(folder.filePath(kLockName));
            // Only a dead owner makes a lock stale, however old it is.
            lock.setStaleLockTime(0);
            if (lock.tryLock(0)) {
                lock.unlock();
                folder.removeRecursively();
            }
        }
    });
}

} // namespace

PictureCache::Folder::Folder()
    : path(QDir::temp().filePath(folderPrefix() + QStringLiteral("XXXXXX"))), lock(path.filePath(kLockName))
{
    if (!path.isValid() || !lock.tryLock(0))
        path.remove();
}

PictureCache::File::~File()
{
    if (!path.isEmpty())
        QFile::remove(path);
}

QImage PictureCache::File::decode(QSize size) const
{
    if (path.isEmpty())
        return PictureDecoder::decode(bytes, size);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? PictureDecoder::decode(file, size) : QImage();
}

PictureCache::PictureCache(QObject *parent) : QObject(parent), m_images(kImageBytes), m_files(kFileBytes) {}

QImage PictureCache::find(const QString &source, QSize size) const
{
    const QImage *image = m_images.object({source, size});
    return image ? *image : kept(source);
}

void PictureCache::load(const QString &source, QSize size, QObject *context, Callback callback)
{
    if (const QImage image = find(source, size); !image.isNull()) {
        callback(image);
        return;
    }
    const FileRef *file = m_files.object(source);
    m_waiters.append({++m_lastNumber, {source, size}, context, std::move(callback), file ? *file : nullptr});
    connect(context, &QObject::destroyed, this, &PictureCache::cancel, Qt::UniqueConnection);
    scheduleWork();
}

void PictureCache::cancel(QObject *context)
{
    if (m_waiters.removeIf([context](const Waiter &waiter) { return waiter.context == context; }) > 0)
        scheduleWork();
}

void PictureCache::refetch(const QString &source)
{
    if (HttpTransfer *transfer = m_fetches.take(source)) {
        transfer->cancel();
        scheduleWork();
    }
}

void PictureCache::clear()
{
    m_images.clear();
    m_files.clear();
}

// Deferred, so that a view which cancels and asks again in one go, as on a resize, does not lose its fetch.
void PictureCache::scheduleWork()
{
    if (std::exchange(m_isWorkScheduled, true))
        return;
    const auto work = [this] {
        m_isWorkScheduled = false;
        dropUnwantedFetches();
        startWork();
    };
    QMetaObject::invokeMethod(this, work, Qt::QueuedConnection);
}

void PictureCache::dropUnwantedFetches()
{
    for (const QString &source : m_fetches.keys()) {
        if (std::ranges::none_of(m_waiters, [&source](const Waiter &waiter) { return waiter.key.source == source; }))
            m_fetches.take(source)->cancel();
    }
}

void PictureCache::startWork()
{
    for (const Waiter &waiter : std::as_const(m_waiters)) {
        if (m_decodes.contains(waiter.key))
            continue;
        if (waiter.file) {
            if (m_decodes.size() < kParallelDecodes)
                decode(waiter.key, waiter.file);
        } else if (m_fetches.size() < kParallelFetches && !m_fetches.contains(waiter.key.source)) {
            fetch(waiter.key.source);
        }
    }
}

void PictureCache::fetch(const QString &source)
{
    HttpTransfer *transfer = HttpTransfer::get(source, TransferLimits::picture, this);
    m_fetches.insert(source, transfer);
    connect(transfer, &HttpTransfer::progressed, this,
            [this, source](qint64 loaded, qint64 total) { emit progressed(source, loaded, total); });
    connect(transfer, &HttpTransfer::finished, this,
            [this, source](const HttpResult &result) { finishFetch(source, result); });
}

void PictureCache::finishFetch(const QString &source, const HttpResult &result)
{
    m_fetches.remove(source);
    scheduleWork();
    if (result.body.isEmpty()) {
        answer([&source](const Key &key) { return key.source == source; }, {});
        return;
    }
    const FileRef file = store(result.body);
    m_files.insert(source, new FileRef(file), result.body.size());
    for (Waiter &waiter : m_waiters) {
        if (waiter.key.source == source)
            waiter.file = file;
    }
}

PictureCache::FileRef PictureCache::store(const QByteArray &bytes)
{
    if (!m_folder) {
        removeAbandonedFolders();
        m_folder.emplace();
    }
    auto file = std::make_shared<File>();
    if (m_folder->path.isValid()) {
        QFile written(m_folder->path.filePath(QString::number(++m_lastFile)));
        if (written.open(QIODevice::WriteOnly) && written.write(bytes) == bytes.size() && written.flush())
            file->path = written.fileName();
        else
            written.remove();
    }
    if (file->path.isEmpty())
        file->bytes = bytes;
    return file;
}

void PictureCache::decode(const Key &key, const FileRef &file)
{
    m_decodes.insert(key);
    m_decoders.start([this, key, file] {
        const QImage image = file->decode(key.size);
        QMetaObject::invokeMethod(
            this, [this, key, image] { finishDecode(key, image); }, Qt::QueuedConnection);
    });
}

void PictureCache::finishDecode(const Key &key, const QImage &image)
{
    m_decodes.remove(key);
    scheduleWork();
    if (image.isNull())
        m_files.remove(key.source);
    else
        m_images.insert(key, new QImage(image), image.sizeInBytes());
    answer([&key](const Key &other) { return other == key; }, image);
}

// One waiter at a time, because a callback may cancel others. Those who ask meanwhile wait for their own turn.
void PictureCache::answer(const std::function<bool(const Key &)> &isMeant, const QImage &image)
{
    const auto isDue = [&, last = m_lastNumber](const Waiter &waiter) {
        return waiter.number <= last && isMeant(waiter.key);
    };
    for (;;) {
        const auto waiter = std::ranges::find_if(m_waiters, isDue);
        if (waiter == m_waiters.end())
            return;
        const Callback callback = std::move(waiter->callback);
        m_waiters.erase(waiter);
        callback(image);
    }
}
