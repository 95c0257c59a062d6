#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// A skin as one of the theme's skin makers gives it: a texture on a nine-slice grid, with a tint and an opacity. Each
/// call of a maker gives a value of its own, which the caller sizes.
struct SkinLook {
    Q_GADGET
    QML_VALUE_TYPE(skinLook)
    Q_PROPERTY(QString texture MEMBER texture CONSTANT)
    Q_PROPERTY(QRectF scale9Grid MEMBER scale9Grid CONSTANT)
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT)
    Q_PROPERTY(qreal alpha MEMBER alpha CONSTANT)
    Q_PROPERTY(qreal width MEMBER width CONSTANT)
    Q_PROPERTY(qreal height MEMBER height CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)

public:
    QString texture{};
    QRectF scale9Grid{};
    /// Invalid for an untinted skin.
    QColor tint{};
    qreal alpha = 1;
    /// 0 leaves the texture's own size.
    qreal width = 0;
    qreal height = 0;

    /// What a plain-colour skin shows: the tint, white when there is none, at the skin's opacity.
    QColor color() const;

    bool operator==(const SkinLook &) const = default;
};
