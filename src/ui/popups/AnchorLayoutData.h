#pragma once

#include <QRectF>

#include <cmath>

/// Where a popup stands on the stage: its distances from the stage's edges and centre. NaN leaves one free.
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
};

/// Makes an `AnchorLayoutData` in one expression.
class AnchorLayoutDataBuilder {
public:
    static constexpr double kFree = AnchorLayoutData::kFree;

    explicit AnchorLayoutDataBuilder(double top = kFree, double right = kFree, double bottom = kFree,
                                     double left = kFree, double horizontalCenter = kFree,
                                     double verticalCenter = kFree);

    AnchorLayoutDataBuilder &percentWidth(double percent);
    AnchorLayoutData build() const { return m_data; }

private:
    AnchorLayoutData m_data;
};
