#pragma once

#include <QImage>
#include <QString>

#include <functional>

class PictureCache;
class QObject;

/// A report of the picture queue: progress while `result` is 0, then the result.
struct CacheEvent {
    static constexpr int kLoaded = 1;
    static constexpr int kFailed = -1;

    QString source;
    int result = 0;
    qint64 bytesLoaded = 0;
    /// 0 while unknown.
    qint64 bytesTotal = 0;

    double fileProgress() const { return bytesTotal > 0 ? double(bytesLoaded) / double(bytesTotal) : 0; }
};

/// The app's one picture cache, and a queue that loads pictures ahead, one at a time, and holds them until `clear`.
/// The cache answers with a held picture too, so a view needs only its address.
class CacheManager {
public:
    using Listener = std::function<void(const CacheEvent &)>;

    static PictureCache &textureCache();

    /// Queues the picture, once for each context; answers at once when it is held already. An empty address is
    /// ignored. The listener is called only while `context` lives.
    static void addLoad(const QString &source, QObject *context, Listener listener);
    static bool isLoading(const QString &source);
    /// Null unless the queue has loaded the picture.
    static QImage getBitmap(const QString &source);

    /// Empties the cache and the queue. Whoever waits in the queue gets no answer.
    static void clear();
};
