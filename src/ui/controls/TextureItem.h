#pragma once

#include <QColor>
#include <QQuickItem>

/// An item that shows a texture of the theme by its name.
class TextureItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint RESET resetTint NOTIFY tintChanged)

public:
    explicit TextureItem(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);

    /// Replaces the texture's colours and keeps its shape. An invalid or fully transparent colour is no tint.
    QColor tint() const { return m_tint; }
    void setTint(const QColor &tint);
    void resetTint() { setTint({}); }

signals:
    void nameChanged();
    void tintChanged();

protected:
    virtual void textureChanged() = 0;
    void geometryChange(const QRectF &now, const QRectF &before) override;

private:
    QString m_name;
    QColor m_tint;
};
