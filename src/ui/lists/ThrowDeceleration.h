#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/// How a thrown list slows down: it keeps the same share of its speed every millisecond.
class ThrowDeceleration : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The steady deceleration, in points per second squared, that brings a throw at `velocity` points per second to
    /// rest where keeping `Config::decelerationRate` of its speed each millisecond would.
    static double forVelocity(double velocity);

    /// Throws `flickable`, a Flickable whose throw has just begun, again at the same speed with that deceleration.
    /// Its own deceleration is the same for every speed.
    Q_INVOKABLE static void rethrow(QQuickItem *flickable);
};
