#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QRectF>

#include <cmath>

/// Where a popup stands on the stage: its distances from the stage's edges and centre. NaN leaves one free. A distance
/// with an anchor item is measured from that item's facing edge, or from its centre, in place of the stage's.
struct AnchorLayoutData {
    static constexpr double kFree = NAN;

    /// Held on both sides, the popup stretches; otherwise it keeps the size of its `content`, up to the stage's.
    QRectF place(QSizeF stage, QSizeF content) const;

    double top = kFree;
    double right = kFree;
    double bottom = kFree;
    double left = kFree;
    double horizontalCenter = kFree;
    double verticalCenter = kFree;
    double percentWidth = kFree;
    QPointer<QQuickItem> topAnchorDisplayObject;
    QPointer<QQuickItem> rightAnchorDisplayObject;
    QPointer<QQuickItem> bottomAnchorDisplayObject;
    QPointer<QQuickItem> leftAnchorDisplayObject;
    QPointer<QQuickItem> horizontalCenterAnchorDisplayObject;
    QPointer<QQuickItem> verticalCenterAnchorDisplayObject;
};

/// Makes an `AnchorLayoutData` in one expression. `build` hands out the builder's own data, which later setters change.
class AnchorLayoutDataBuilder {
public:
    static constexpr double kFree = AnchorLayoutData::kFree;

    explicit AnchorLayoutDataBuilder(double top = kFree, double right = kFree, double bottom = kFree,
                                     double left = kFree, double horizontalCenter = kFree,
                                     double verticalCenter = kFree);

    AnchorLayoutDataBuilder &percentWidth(double percent);
    AnchorLayoutDataBuilder &topAnchorDisplayObject(QQuickItem *item);
    AnchorLayoutDataBuilder &rightAnchorDisplayObject(QQuickItem *item);
    AnchorLayoutDataBuilder &bottomAnchorDisplayObject(QQuickItem *item);
    AnchorLayoutDataBuilder &leftAnchorDisplayObject(QQuickItem *item);
    AnchorLayoutDataBuilder &horizontalCenterAnchorDisplayObject(QQuickItem *item);
    AnchorLayoutDataBuilder &verticalCenterAnchorDisplayObject(QQuickItem *item);
    AnchorLayoutData &build() { return m_data; }

private:
    AnchorLayoutData m_data;
};
