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

} // namespace

QRectF AnchorLayoutData::place(QSizeF stage, QSizeF content) const
{
    const double width = std::isnan(percentWidth) ? content.width() : std::round(stage.width() * percentWidth / 100);
    const Span across = placeOnAxis(left, right, horizontalCenter, stage.width(), width);
    const Span down = placeOnAxis(top, bottom, verticalCenter, stage.height(), content.height());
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
