#include "ui/lists/ThrowDeceleration.h"

#include "core/Config.h"

#include <QQuickItem>
#include <cmath>

namespace {

// A throw too slow to be seen still needs a deceleration.
constexpr double kLeast = 100;
constexpr const char *kRethrowing = "rethrowing";

} // namespace

double ThrowDeceleration::forVelocity(double velocity)
{
    // Keeping a share r of the speed each millisecond, a throw at v travels v / k, where k = -ln r per millisecond. A
    // steady deceleration a travels v² / 2a, so the two stop at the same place when a = v k / 2.
    const double perSecond = -std::log(Config::decelerationRate) * 1000;
    return std::max(kLeast, std::abs(velocity) * perSecond / 2);
}

void ThrowDeceleration::rethrow(QQuickItem *flickable)
{
    if (!flickable || flickable->property(kRethrowing).toBool())
        return;
    const double across = flickable->property("horizontalVelocity").toDouble();
    const double down = flickable->property("verticalVelocity").toDouble();
    flickable->setProperty(kRethrowing, true);
    flickable->setProperty("flickDeceleration", forVelocity(std::hypot(across, down)));
    QMetaObject::invokeMethod(flickable, "cancelFlick");
    QMetaObject::invokeMethod(flickable, "flick", Q_ARG(qreal, -across), Q_ARG(qreal, -down));
    flickable->setProperty(kRethrowing, false);
}
