#pragma once

#include <QSize>
#include <QString>

/// The launch pictures of the iPhones, each named for the screens that it fits.
class SplashScreens {
public:
    static inline const QString iphone3Portrait{QStringLiteral("iphone3Portrait")};
    static inline const QString iphone4Portrait{QStringLiteral("iphone4Portrait")};
    static inline const QString iphone5Portrait{QStringLiteral("iphone5Portrait")};
    static inline const QString iphone678Portrait{QStringLiteral("iphone678Portrait")};
    static inline const QString iphone678PlusPortrait{QStringLiteral("iphone678PlusPortrait")};
    static inline const QString iphoneXXsPortrait{QStringLiteral("iphoneXXsPortrait")};
    static inline const QString iphoneXrPortrait{QStringLiteral("iphoneXrPortrait")};
    static inline const QString iphoneXsMaxPortrait{QStringLiteral("iphoneXsMaxPortrait")};

    /// The name of the picture for exactly this screen, in pixels; "" when there is none.
    static QString forResolution(QSize pixels);
};
