/*
 * Holds the stretching middle of the skin textures as constants for QML and C++, with lookups by
 * grid name and by texture name. A rectangle reads x, y, width, height, so x and y are also the
 * sizes of the left and top borders, and what the texture has beyond the rectangle is its right
 * and bottom border. In `button`, 19 points stay fixed at the left and the next 2 stretch.
 */
#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The nine-slice grids of the skins: the rectangle, in points of the texture, that stretches while the borders around
/// it keep their size. A null rectangle stands for no grid.
class ScaleGrids : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QRectF appbar MEMBER appbar CONSTANT)
    Q_PROPERTY(QRectF area MEMBER area CONSTANT)
    Q_PROPERTY(QRectF button MEMBER button CONSTANT)
    Q_PROPERTY(QRectF buttonMenuAdd MEMBER buttonMenuAdd CONSTANT)
    Q_PROPERTY(QRectF buttonProductAdd MEMBER buttonProductAdd CONSTANT)
    Q_PROPERTY(QRectF buttonQuiet MEMBER buttonQuiet CONSTANT)
    Q_PROPERTY(QRectF checkBottom MEMBER checkBottom CONSTANT)
    Q_PROPERTY(QRectF checkTop MEMBER checkTop CONSTANT)
    Q_PROPERTY(QRectF dateTimeSpinner MEMBER dateTimeSpinner CONSTANT)
    Q_PROPERTY(QRectF input MEMBER input CONSTANT)
    Q_PROPERTY(QRectF news MEMBER news CONSTANT)
    Q_PROPERTY(QRectF productBottom MEMBER productBottom CONSTANT)
    Q_PROPERTY(QRectF productIndicator MEMBER productIndicator CONSTANT)
    Q_PROPERTY(QRectF quad MEMBER quad CONSTANT)
    Q_PROPERTY(QRectF sg36 MEMBER sg36 CONSTANT)
    Q_PROPERTY(QRectF sg40 MEMBER sg40 CONSTANT)
    Q_PROPERTY(QRectF shadow MEMBER shadow CONSTANT)
    Q_PROPERTY(QRectF spinnerListOverlay MEMBER spinnerListOverlay CONSTANT)
    Q_PROPERTY(QRectF tab MEMBER tab CONSTANT)
    Q_PROPERTY(QRectF toastBg MEMBER toastBg CONSTANT)
    Q_PROPERTY(QRectF toastSep MEMBER toastSep CONSTANT)
    Q_PROPERTY(QRectF worktime MEMBER worktime CONSTANT)

public:
    using QObject::QObject;

    static inline const QRectF appbar{1, 1, 1, 1};
    static inline const QRectF area{5, 5, 10, 10};
    static inline const QRectF button{19, 19, 2, 2};
    static inline const QRectF buttonMenuAdd{12, 12, 10, 10};
    // Half points are whole pixels in a texture with two pixels to a point: 24.5 points are 49
    // pixels. An integer rectangle would lose them.
    static inline const QRectF buttonProductAdd{24.5, 24.5, 10, 1};
    static inline const QRectF buttonQuiet{4, 4, 2, 2};
    static inline const QRectF checkBottom{9, 4, 2, 1};
    // With y at 0 there is no top border: the stretching row starts at the texture's upper edge.
    static inline const QRectF checkTop{9, 0, 2, 1};
    static inline const QRectF dateTimeSpinner{2, 2, 6, 6};
    static inline const QRectF input{2, 2, 4, 10};
    static inline const QRectF news{2, 2, 2, 25};
    static inline const QRectF productBottom{16, 16, 12, 12};
    // The height of 0 makes `isEmpty()` true, while `isNull()` stays false because the width is 4.
    // A test for "no grid" has to use `isNull()`.
    static inline const QRectF productIndicator{1, 3, 4, 0};
    static inline const QRectF quad{1, 1, 2, 2};
    static inline const QRectF sg36{8, 8, 2, 2};
    static inline const QRectF sg40{9, 9, 2, 2};
    static inline const QRectF shadow{5, 5, 8, 8};
    static inline const QRectF spinnerListOverlay{4, 4, 2, 42};
    static inline const QRectF tab{2, 2, 4, 4};
    static inline const QRectF toastBg{8, 8, 4, 4};
    static inline const QRectF toastSep{2, 8, 2, 4};
    static inline const QRectF worktime{5, 5, 10, 10};

    // Takes the name of a constant above, or "tabBorder", which has none.
    static QRectF named(const QString &grid);
    /// The grid that a texture was drawn for.
    static QRectF ofTexture(const QString &texture);
};
