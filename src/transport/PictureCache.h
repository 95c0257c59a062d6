#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QLockFile>
#include <QObject>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

class HttpTransfer;
struct HttpResult;

/// The pictures that views show, by address and size. Callers share one fetch, decoding happens off the UI thread,
/// memory is bounded, and work that nobody waits for any more is dropped.
///
/// A size is in pixels: the picture keeps its shape and is scaled down until it just covers it. A side of 0 or less
/// sets no demand, so QSize() asks for the picture as it is.
class PictureCache : public QObject {
    Q_OBJECT

public:
    /// Gets a null image when the picture could not be fetched or decoded.
    using Callback = std::function<void(const QImage &)>;

    explicit PictureCache(QObject *parent = nullptr);

    /// Null unless the picture is ready.
    QImage find(const QString &source, QSize size = {}) const;
    /// Answers once, unless `context` dies or cancels first: at once when the picture is ready, else later.
    void load(const QString &source, QSize size, QObject *context, Callback callback);
    /// Withdraws everything that `context` has asked for.
    void cancel(QObject *context);
    /// Abandons a fetch of the picture that is under way. Whoever waits for it gets it from a fetch that starts anew.
    void refetch(const QString &source);
    /// Frees the memory, except for what is kept. Whoever is waiting still gets an answer.
    void clear();

    /// Holds a picture outside the memory bound, as the answer for every size, until `releaseKept`.
    void keep(const QString &source, const QImage &image) { m_kept.insert(source, image); }
    QImage kept(const QString &source) const { return m_kept.value(source); }
    void releaseKept(const QString &source) { m_kept.remove(source); }
    void releaseKept() { m_kept.clear(); }

signals:
    /// `bytesTotal` is 0 while unknown.
    void progressed(const QString &source, qint64 bytesLoaded, qint64 bytesTotal);

private:
    struct Key {
        QString source;
        QSize size;

        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0) { return qHashMulti(seed, key.source, key.size); }
    };

    /// A fetched file. It waits on disk, so that a picture shown at a second size needs neither a second fetch nor
    /// the memory of its file; where the disk takes nothing, it is held in memory.
    struct File {
        QString path;
        QByteArray bytes;

        ~File();
        QImage decode(QSize size) const;
    };
    using FileRef = std::shared_ptr<const File>;

    struct Waiter {
        quint64 number;
        Key key;
        QObject *context;
        Callback callback;
        /// Null until the file is there.
        FileRef file;
    };

    void scheduleWork();
    void dropUnwantedFetches();
    void startWork();
    void fetch(const QString &source);
    void finishFetch(const QString &source, const HttpResult &result);
    FileRef store(const QByteArray &bytes);
    void decode(const Key &key, const FileRef &file);
    void finishDecode(const Key &key, const QImage &image);
    void answer(const std::function<bool(const Key &)> &isMeant, const QImage &image);

    QCache<Key, QImage> m_images;
    struct Folder {
        Folder();

        QTemporaryDir path;
        /// Held while the folder is in use, so that it is known to be abandoned once its process has died.
        QLockFile lock;
    };

    /// Made with the first file, and removed after the files in it.
    std::optional<Folder> m_folder;
    quint64 m_lastFile = 0;
    QCache<QString, FileRef> m_files;
    QHash<QString, QImage> m_kept;
    QList<Waiter> m_waiters;
    quint64 m_lastNumber = 0;
    QHash<QString, HttpTransfer *> m_fetches;
    QSet<Key> m_decodes;
    bool m_isWorkScheduled = false;
    // Last, so that its threads have ended before anything else is destroyed.
    QThreadPool m_decoders;
};
