#pragma once

#include "core/CustomEvent.h"

#include <QImage>
#include <QString>

#include <functional>

class PictureCache;
class QObject;

/// A report of the picture queue: progress while `result` is 0, then the result. It travels as the record of a
/// `CustomEvent` of type `CACHE`, which holds `bytesTotal` for progress and `result` for the result.
struct CacheEvent {
    static constexpr int kLoaded = 1;
    static constexpr int kFailed = -1;

    QString source;
    int result = 0;
    qint64 bytesLoaded = 0;
    /// 0 while unknown.
    qint64 bytesTotal = 0;

    double fileProgress() const { return bytesTotal > 0 ? double(bytesLoaded) / double(bytesTotal) : 0; }

    CustomEvent toEvent() const;
    /// Empty unless the event is a report of the queue.
    static CacheEvent of(const CustomEvent &event);
};

/// The app's one picture cache, and a queue that loads pictures ahead, one at a time, and holds them until `clear`.
/// The cache answers with a held picture too, so a view needs only its address.
class CacheManager {
public:
    using Listener = std::function<void(const CustomEvent &)>;

    static PictureCache &textureCache();

    /// Queues the picture, once for each context; answers at once when it is held already. An empty address is
    /// ignored. The listener is called only while `context` lives.
    static void addLoad(const QString &source, QObject *context, Listener listener);
    static bool isLoading(const QString &source);
    /// Null unless the queue has loaded the picture, or it was added.
    static QImage getBitmap(const QString &source);
    /// Held as if the queue had loaded it: the cache answers with it, and the queue fetches it no more.
    static void addBitmap(const QString &source, const QImage &data);
    static void removeBitmap(const QString &source);

    /// Pictures that are ready to be drawn as they are, such as one already scaled for the screen.
    static void addTexture(const QString &source, const QImage &texture);
    /// Null when none was added.
    static QImage getTexture(const QString &source);
    static bool hasTexture(const QString &source);

    /// Starts the first picture of the queue, unless one is loading already.
    static void load();
    /// Abandons the picture that is loading, and starts the first of the queue again.
    static void restartLoad();

    /// Empties the cache, the queue and the textures. Whoever waits in the queue gets no answer.
    static void clear();
};
