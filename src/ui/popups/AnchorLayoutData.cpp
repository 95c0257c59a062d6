#include "ui/popups/AnchorLayoutData.h"

#include <algorithm>

namespace {

struct Span {
    double start;
    double length;
};

Span placeOnAxis(double before, double after, double center, double room, double length)
{
    if (!std::isnan(before) && !std::isnan(after))
        return {before, room - before - after};

    length = std::min(length, room);
    if (!std::isnan(before))
        return {before, length};
    if (!std::isnan(after))
        return {room - after - length, length};
    return {std::isnan(center) ? 0 : std::round((room - length) / 2 + center), length};
}

/// Where an anchor item stands on the stage; null without one.
QRectF onStage(const QPointer<QQuickItem> &item)
{
    return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
}

} // namespace

QRectF AnchorLayoutData::place(QSizeF stage, QSizeF content) const
{
    // Each distance from an anchor item becomes the same distance from the stage's edge or centre.
    const auto fromEdge = [](double distance, const QPointer<QQuickItem> &item, double edgeOnStage) {
        return item && !std::isnan(distance) ? distance + edgeOnStage : distance;
    };
    const auto fromCentre = [](double offset, const QPointer<QQuickItem> &item, double centre, double stageCentre) {
        return item && !std::isnan(offset) ? offset + centre - stageCentre : offset;
    };
    const QRectF topItem = onStage(topAnchorDisplayObject);
    const QRectF rightItem = onStage(rightAnchorDisplayObject);
    const QRectF bottomItem = onStage(bottomAnchorDisplayObject);
    const QRectF leftItem = onStage(leftAnchorDisplayObject);
    const QRectF acrossItem = onStage(horizontalCenterAnchorDisplayObject);
    const QRectF downItem = onStage(verticalCenterAnchorDisplayObject);

    const double width = std::isnan(percentWidth) ? content.width() : std::round(stage.width() * percentWidth / 100);
    const Span across = placeOnAxis(
        fromEdge(left, leftAnchorDisplayObject, leftItem.right()),
        fromEdge(right, rightAnchorDisplayObject, stage.width() - rightItem.left()),
        fromCentre(horizontalCenter, horizontalCenterAnchorDisplayObject, acrossItem.center().x(), stage.width() / 2),
        stage.width(), width);
    const Span down = placeOnAxis(
        fromEdge(top, topAnchorDisplayObject, topItem.bottom()),
        fromEdge(bottom, bottomAnchorDisplayObject, stage.height() - bottomItem.top()),
        fromCentre(verticalCenter, verticalCenterAnchorDisplayObject, downItem.center().y(), stage.height() / 2),
        stage.height(), content.height());
    return {across.start, down.start, across.length, down.length};
}

AnchorLayoutDataBuilder::AnchorLayoutDataBuilder(double top, double right, double bottom, double left,
                                                 double horizontalCenter, double verticalCenter)
    : m_data{top, right, bottom, left, horizontalCenter, verticalCenter}
{
}

AnchorLayoutDataBuilder &AnchorLayoutDataBuilder::percentWidth(double percent)
{
    m_data.percentWidth = percent;
    return *this;
}

AnchorLayoutDataBuilder &AnchorLayoutDataBuilder::topAnchorDisplayObject(QQuickItem *item)
{
    m_data.topAnchorDisplayObject = item;
    return *this;
}

AnchorLayoutDataBuilder &AnchorLayoutDataBuilder::rightAnchorDisplayObject(QQuickItem *item)
{
    m_data.rightAnchorDisplayObject = item;
    return *this;
}

AnchorLayoutDataBuilder &AnchorLayoutDataBuilder::bottomAnchorDisplayObject(QQuickItem *item)
{
    m_data.bottomAnchorDisplayObject = item;
    return *this;
}

AnchorLayoutDataBuilder &AnchorLayoutDataBuilder::leftAnchorDisplayObject(QQuickItem *item)
{
    m_data.leftAnchorDisplayObject = item;
    return *this;
}

AnchorLayoutDataBuilder &AnchorLayoutDataBuilder::horizontalCenterAnchorDisplayObject(QQuickItem *item)
{
    m_data.horizontalCenterAnchorDisplayObject = item;
    return *this;
}

AnchorLayoutDataBuilder &AnchorLayoutDataBuilder::verticalCenterAnchorDisplayObject(QQuickItem *item)
{
    m_data.verticalCenterAnchorDisplayObject = item;
    return *this;
}
