/*
 * Paints three quarters of a ring, its stroke a ninth of the item's width.
 */
#include "ui/controls/SpinnerArc.h"

#include <QPainter>

SpinnerArc::SpinnerArc(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    connect(this, &SpinnerArc::colorChanged, this, [this] { update(); });
}

void SpinnerArc::paint(QPainter *painter)
{
    constexpr int kThreeQuarters = 270 * 16;
    const qreal stroke = width() / 9;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_color, stroke, Qt::SolidLine, Qt::RoundCap));
    // The pen straddles the line: at width 36 the inset is 4 and the stroke reaches 2 beyond it.
    painter->drawArc(boundingRect().adjusted(stroke, stroke, -stroke, -stroke), 0, kThreeQuarters);
}
