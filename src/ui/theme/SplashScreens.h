#pragma once

#include <QSize>
#include <QString>

/// The launch pictures of the iPhones.
class SplashScreens {
public:
    /// The name of the picture for exactly this screen, in pixels; "" when there is none.
    static QString forResolution(QSize pixels);
};
