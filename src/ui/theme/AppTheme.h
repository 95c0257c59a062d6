#pragma once

#include "ui/theme/ControlStyle.h"
#include "ui/theme/TextFormat.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// Answers what a style name looks like. A name that no table holds is logged and gets a plain default.
class AppTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int elevation_bar MEMBER elevation_bar CONSTANT)
    Q_PROPERTY(int elevation_dialog MEMBER elevation_dialog CONSTANT)
    Q_PROPERTY(QStringList cartAnimations READ cartAnimations CONSTANT)

public:
    /// Distances of drop shadows, in points.
    static constexpr int elevation_bar = 2;
    static constexpr int elevation_dialog = 6;

    /// How long an animation of `milliseconds` takes at the scheduler's present speed.
    Q_INVOKABLE static int ms(int milliseconds);

    Q_INVOKABLE static TextFormat getFontTextFormat(const QString &styleName);
    Q_INVOKABLE static QColor getFontColor(const QString &styleName);
    /// The colour of a plain skin, with its opacity. Without a style name it is fully transparent.
    Q_INVOKABLE static QColor quadColor(const QString &styleName);

    Q_INVOKABLE static ControlStyle buttonStyle(const QString &styleName) { return ControlStyle::ofButton(styleName); }
    Q_INVOKABLE static ControlStyle checkStyle(const QString &styleName) { return ControlStyle::ofCheck(styleName); }
    Q_INVOKABLE static ControlStyle inputStyle(const QString &styleName) { return ControlStyle::ofInput(styleName); }

    /// The name of the texture that stands for a delivery type.
    Q_INVOKABLE static QString getDeliveryTexture(int id);
    /// The texture names of the cart button's frames, in the order in which they play.
    static QStringList cartAnimations();
};
