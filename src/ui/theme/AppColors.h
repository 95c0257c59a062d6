/*
 * Offers one fixed palette to C++ code, as static constants, and to QML, as constant properties of
 * a singleton. The text style and background tables copy some of these values when they are first
 * built. Other rows there repeat the same numbers as literals and do not follow an edit here.
 */
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The palette of this build.
class AppColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor white MEMBER white CONSTANT)
    Q_PROPERTY(QColor gray MEMBER gray CONSTANT)
    Q_PROPERTY(QColor black MEMBER black CONSTANT)
    Q_PROPERTY(QColor primary MEMBER primary CONSTANT)
    Q_PROPERTY(QColor accent MEMBER accent CONSTANT)
    Q_PROPERTY(QColor fragment_loyalty_title_font MEMBER fragment_loyalty_title_font CONSTANT)
    Q_PROPERTY(QColor menu_category MEMBER menu_category CONSTANT)
    Q_PROPERTY(QColor product_price MEMBER product_price CONSTANT)
    Q_PROPERTY(QColor statusbar_android MEMBER statusbar_android CONSTANT)
    Q_PROPERTY(QColor statusbar_ios MEMBER statusbar_ios CONSTANT)
    Q_PROPERTY(QColor stepper MEMBER stepper CONSTANT)
    Q_PROPERTY(QColor tabbar_bottom_font MEMBER tabbar_bottom_font CONSTANT)
    Q_PROPERTY(QColor tabbar_bottom_font_selected MEMBER tabbar_bottom_font_selected CONSTANT)
    Q_PROPERTY(QColor tabbar_font MEMBER tabbar_font CONSTANT)
    Q_PROPERTY(QColor tabbar_font_selected MEMBER tabbar_font_selected CONSTANT)
    Q_PROPERTY(QList<QColor> news_status MEMBER news_status CONSTANT)
    Q_PROPERTY(QList<QColor> worktime MEMBER worktime CONSTANT)

public:
    // QColor ignores the top byte of such a number and makes the colour opaque, so 0xFFFFFF is
    // solid white, not transparent.
    static inline const QColor white{0xFFFFFF};
    static inline const QColor gray{0x8E8E93};
    static inline const QColor black{0x222222};
    static inline const QColor primary{0xFFCF8F};
    // Equal to primary but independent of it, so each has to be changed by itself.
    static inline const QColor accent{0xFFCF8F};
    static inline const QColor fragment_loyalty_title_font{0x222222};
    static inline const QColor menu_category{0x222222};
    static inline const QColor product_price{0x222222};
    static inline const QColor statusbar_android{Qt::black};
    static inline const QColor statusbar_ios{0xFFFFFF};
    static inline const QColor stepper{0x222222};
    static inline const QColor tabbar_bottom_font{0xA9A9A9};
    // The same grey as for an unselected tab, so this pair of colours does not mark the selection;
    // the tabbar_font pair below does.
    static inline const QColor tabbar_bottom_font_selected{0xA9A9A9};
    static inline const QColor tabbar_font{0x222222};
    static inline const QColor tabbar_font_selected{0xFFCF8F};

    /// Before the news starts, while it runs, after it has ended, and a neutral grey.
    static inline const QList<QColor> news_status{0xFFA309, 0x379700, 0xBE1522, 0x6B6B6B};
    /// Open around the clock, and closed.
    static inline const QList<QColor> worktime{0x3B9E40, 0xCB3338};
};
