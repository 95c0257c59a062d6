/*
 * Loads queued pictures one after another through a PictureCache and reports to their listeners.
 * `addLoad` answers from the held pictures or appends an entry; the head of the queue is loaded,
 * `finishHead` holds the result, tells the listener, answers other entries for pictures now held,
 * and starts the next. `m_isLoading` marks that the first entry is in flight, so it must change
 * together with the head. Textures are a separate map that the queue neither fills nor reads.
 */
#include "transport/CacheManager.h"

#include "transport/PictureCache.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

namespace {

struct Entry {
    QString source;
    QPointer<QObject> context;
    CacheManager::Listener listener;

    // Silent when the context is gone; the entry still keeps its place in the queue and its
    // picture is loaded.
    void tell(const CacheEvent &event) const
    {
        if (context && listener)
            listener(event.toEvent());
    }
};

/// The state behind CacheManager. Listeners may add to the queue or clear it, so nothing is assumed across a call.
class PictureQueue : public QObject {
public:
    // The application object owns the queue, so it must exist before the first call, and the queue
    // must not be used after it is destroyed.
    static PictureQueue &shared()
    {
        static auto *queue = new PictureQueue(QCoreApplication::instance());
        return *queue;
    }

    PictureCache &cache() { return m_cache; }
    bool contains(const QString &source) const { return std::ranges::count(m_entries, source, &Entry::source) > 0; }

    void add(const Entry &entry)
    {
        // A second request for the same picture and context is dropped with its listener; the
        // first listener stays.
        if (!holds(entry))
            m_entries.append(entry);
        startHead();
    }

    void startHead()
    {
        if (m_isLoading || m_entries.isEmpty())
            return;
        // Set before the load, so that an answer given within that call can clear it again. The
        // address is passed as a copy because `finishHead` removes the entry it comes from.
        m_isLoading = true;
        m_cache.load(QString(m_entries.first().source), {}, this, [this](const QImage &image) { finishHead(image); });
    }

    void restartHead()
    {
        // The old load is cancelled first, so that it cannot finish the head a second time, and
        // the flag is cleared because `startHead` would otherwise return at once.
        m_cache.cancel(this);
        m_isLoading = false;
        if (!m_entries.isEmpty())
            m_cache.refetch(m_entries.first().source);
        startHead();
    }

    void clear()
    {
        m_cache.cancel(this);
        m_entries.clear();
        m_isLoading = false;
        m_textures.clear();
    }

    QHash<QString, QImage> &textures() { return m_textures; }

private:
    explicit PictureQueue(QObject *parent) : QObject(parent)
    {
        connect(&m_cache, &PictureCache::progressed, this, &PictureQueue::reportProgress);
    }

    bool holds(const Entry &entry) const
    {
        return std::ranges::any_of(m_entries, [&entry](const Entry &other) {
            return other.source == entry.source && other.context == entry.context;
        });
    }

    void reportProgress(const QString &source, qint64 bytesLoaded, qint64 bytesTotal) const
    {
        // Walks a copy, since a listener may change the queue. `holds` then skips entries that an
        // earlier listener has removed.
        for (const Entry &entry : QList(m_entries)) {
            if (entry.source == source && holds(entry))
                entry.tell({.source = source, .bytesLoaded = bytesLoaded, .bytesTotal = bytesTotal});
        }
    }

    void finishHead(const QImage &image)
    {
        // The entry is taken out, the flag cleared and the picture held before anyone is told, so
        // a listener can fetch the picture or queue another straight away.
        const Entry head = m_entries.takeFirst();
        m_isLoading = false;
        if (!image.isNull())
            m_cache.keep(head.source, image);
        head.tell({head.source, image.isNull() ? CacheEvent::kFailed : CacheEvent::kLoaded});
        answerLoadedEntries();
        startHead();
    }

    void answerLoadedEntries()
    {
        // The head is left alone when a listener has started it already.
        for (qsizetype index = m_entries.size() - 1; index >= (m_isLoading ? 1 : 0); --index) {
            if (index < m_entries.size() && !m_cache.kept(m_entries[index].source).isNull()) {
                const Entry entry = m_entries.takeAt(index);
                entry.tell({entry.source, CacheEvent::kLoaded});
            }
        }
    }

    PictureCache m_cache;
    QList<Entry> m_entries;
    QHash<QString, QImage> m_textures;
    bool m_isLoading = false;
};

} // namespace

CustomEvent CacheEvent::toEvent() const
{
    QVariantMap record{{"source", source}};
    // A progress record has no "result", so `of` reads it back as 0. With 50 of 200 bytes
    // "fileProgress" is 0.25.
    if (result != 0) {
        record.insert("result", result);
    } else {
        record.insert("bytesLoaded", bytesLoaded);
        record.insert("bytesTotal", bytesTotal);
        record.insert("fileProgress", fileProgress());
    }
    return {.value = record, .type = CustomEvent::CACHE};
}

CacheEvent CacheEvent::of(const CustomEvent &event)
{
    if (event.type != CustomEvent::CACHE)
        return {};
    const QVariantMap record = event.value.toMap();
    return {.source = record.value("source").toString(),
            .result = record.value("result").toInt(),
            .bytesLoaded = record.value("bytesLoaded").toLongLong(),
            .bytesTotal = record.value("bytesTotal").toLongLong()};
}

PictureCache &CacheManager::textureCache()
{
    return PictureQueue::shared().cache();
}

void CacheManager::addLoad(const QString &source, QObject *context, Listener listener)
{
    if (source.isEmpty())
        return;
    const Entry entry{source, context, std::move(listener)};
    // A held picture skips the queue, and its listener runs before `addLoad` returns.
    if (getBitmap(source).isNull())
        PictureQueue::shared().add(entry);
    else
        entry.tell({source, CacheEvent::kLoaded});
}

bool CacheManager::isLoading(const QString &source)
{
    return PictureQueue::shared().contains(source);
}

QImage CacheManager::getBitmap(const QString &source)
{
    return textureCache().kept(source);
}

void CacheManager::addBitmap(const QString &source, const QImage &data)
{
    textureCache().keep(source, data);
}

void CacheManager::removeBitmap(const QString &source)
{
    textureCache().releaseKept(source);
}

void CacheManager::addTexture(const QString &source, const QImage &texture)
{
    PictureQueue::shared().textures().insert(source, texture);
}

QImage CacheManager::getTexture(const QString &source)
{
    return PictureQueue::shared().textures().value(source);
}

// Tells a null image that was added from none at all, which `getTexture` cannot.
bool CacheManager::hasTexture(const QString &source)
{
    return PictureQueue::shared().textures().contains(source);
}

void CacheManager::load()
{
    PictureQueue::shared().startHead();
}

void CacheManager::restartLoad()
{
    PictureQueue::shared().restartHead();
}

void CacheManager::clear()
{
    PictureQueue::shared().clear();
    textureCache().releaseKept();
    textureCache().clear();
}
