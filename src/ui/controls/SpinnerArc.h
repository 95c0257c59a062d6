#pragma once

#include <QColor>
#include <QQuickPaintedItem>

/// The open ring of the activity indicator. It is painted once; turning it repaints nothing.
class SpinnerArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)

public:
    explicit SpinnerArc(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

signals:
    void colorChanged();

private:
    QColor m_color;
};
