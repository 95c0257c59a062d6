#pragma once

#include "ui/controls/Fade.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <memory>

class PictureCache;

/// The one control for pictures from the web. It takes them from the shared cache at the size shown, fades in those
/// that it had to wait for, and shows a texture of the theme when the picture cannot be had. Without an address it
/// shows nothing.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    /// A `QImage` that is in memory already, in place of a `source`.
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY statusChanged)
    Q_PROPERTY(Fill fill MEMBER m_fill NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    Q_PROPERTY(QString fallback MEMBER m_fallback NOTIFY lookChanged)
    /// False keeps the picture out of the shared cache, in a cache of this item's own. Set it before the source.
    Q_PROPERTY(bool sharesCache MEMBER m_sharesCache NOTIFY lookChanged)
    /// False shows a picture that had to be waited for at once, in place of fading it in.
    Q_PROPERTY(bool fadesIn MEMBER m_fadesIn NOTIFY lookChanged)
    /// Set while the list moves: a picture that arrives then, or that the cache holds, gets no texture until the list
    /// stops, and then the held-back pictures are shown one after another.
    Q_PROPERTY(bool deferred READ isDeferred WRITE setDeferred NOTIFY deferredChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY statusChanged)
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY statusChanged)

public:
    enum Fill { Crop, Fit };
    Q_ENUM(Fill)

    explicit Picture(QQuickItem *parent = nullptr);
    ~Picture() override;

    QString source() const { return m_source; }
    void setSource(const QString &source);
    QVariant image() const { return m_image; }
    void setImage(const QVariant &image);

    bool isDeferred() const { return m_isDeferred; }
    void setDeferred(bool isDeferred);

    bool isReady() const { return !m_image.isNull(); }
    bool hasFailed() const { return m_failed; }
    /// Width over height; 0 until the picture is ready.
    qreal aspectRatio() const;
    /// Whether the cache holds `source` ready at the size that this item shows, so that it would show at once.
    Q_INVOKABLE bool holds(const QString &source);

signals:
    void sourceChanged();
    void deferredChanged();
    void lookChanged();
    void statusChanged();

protected:
    void geometryChange(const QRectF &now, const QRectF &before) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    void arrive(const QImage &image, bool waited);
    void showWaiting();
    void takeTurn();
    static void awaitFrame(QQuickWindow *window);
    static void showNextTurn();
    static QList<QPointer<Picture>> &turns();
    void receive(const QImage &image, bool waited);
    void redraw();
    PictureCache &cache();

    QString m_source;
    Fill m_fill = Crop;
    qreal m_radius = 0;
    QString m_fallback = QStringLiteral("default-image");
    bool m_sharesCache = true;
    bool m_fadesIn = true;
    std::unique_ptr<PictureCache> m_ownCache;

    QImage m_image;
    bool m_failed = false;
    /// In pixels; invalid until the cache has been asked for the present source.
    QSize m_requested;
    bool m_isTextureStale = true;
    bool m_isDeferred = false;
    QImage m_waiting;
    bool m_waitingFades = false;
    bool m_isWaiting = false;
    Fade m_fade{this};
};
