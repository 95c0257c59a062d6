#pragma once

#include <QQuickItem>

/// The strip of dashes above the pages, one per page, with the page in view marked. A section can hold thousands of
/// products, so the dashes are drawn by this one item in place of an item each.
class IndicatorStrip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)

public:
    explicit IndicatorStrip(QQuickItem *parent = nullptr);

    int count() const { return m_count; }
    void setCount(int count);
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);

signals:
    void countChanged();
    void currentIndexChanged();

protected:
    void geometryChange(const QRectF &now, const QRectF &before) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    int m_count = 0;
    int m_currentIndex = 0;
    /// What the nodes show: all dashes are laid out anew when the count or the size changes, and only the two whose
    /// mark moved when the selection does.
    bool m_isLaidOut = false;
    int m_drawnIndex = -1;
};
