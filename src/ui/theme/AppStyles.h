#pragma once

#include "ui/theme/TextFormat.h"

#include <QColor>
#include <QHash>
#include <QString>

/// The look of a background of one colour.
struct PlainSkin {
    QColor color = Qt::white;
    qreal alpha = 1;
};

/// The look of every text and of every plain background, by style name.
struct AppStyles {
    static const AppStyles &shared();

    QHash<QString, TextFormat> tf;
    QHash<QString, PlainSkin> quads;
};
