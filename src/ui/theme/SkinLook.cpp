/*
 * Works out a plain skin's colour; `alpha` replaces the tint's own opacity.
 */
#include "ui/theme/SkinLook.h"

QColor SkinLook::color() const
{
    QColor shown = tint.isValid() ? tint : QColor(Qt::white);
    shown.setAlphaF(static_cast<float>(alpha));
    return shown;
}
