#pragma once

#include <QQuickItem>

/// A large picture of the theme that covers the item, cut around its centre. It is scaled once for the item's size at
/// the device's scale factor, and its texture goes with the item.
class ZoomedPicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit ZoomedPicture(QQuickItem *parent = nullptr);

    /// Starts scaling a picture on another thread for the first item of that name and size to be drawn in a window of
    /// that many pixels per point, so that the work is done while the app waits anyway.
    static void scaleAhead(const QString &name, QSize points, int scaleFactor);
    /// The picture for such an item: the one scaled ahead for it, else one scaled now.
    static QImage scaled(const QString &name, QSize points, int scaleFactor);
    /// The device's scale factor, at most the pixels per point of the window that shows the picture.
    static int scaleFactor(qreal windowPixelsPerPoint);
    /// Frees the pictures scaled ahead that no item took. Waits for those still being scaled.
    static void forgetAhead();

    QString name() const { return m_name; }
    void setName(const QString &name);

signals:
    void nameChanged();

protected:
    void geometryChange(const QRectF &now, const QRectF &before) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    void scale();

    QString m_name;
    bool m_isNew = false;
};
