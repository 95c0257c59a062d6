/*
 * Maps a portrait screen size in pixels to a picture name; the same size turned to landscape, such
 * as 1136 x 640, finds nothing.
 */
#include "ui/theme/SplashScreens.h"

#include <QHash>

QString SplashScreens::forResolution(QSize pixels)
{
    static const QHash<QSize, QString> pictures = {
        {{320, 480}, iphone3Portrait},    {{640, 960}, iphone4Portrait},         {{640, 1136}, iphone5Portrait},
        {{750, 1334}, iphone678Portrait}, {{1242, 2208}, iphone678PlusPortrait}, {{1125, 2436}, iphoneXXsPortrait},
        {{828, 1792}, iphoneXrPortrait},  {{1242, 2688}, iphoneXsMaxPortrait},
    };
    return pictures.value(pixels);
}
