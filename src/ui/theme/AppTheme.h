#pragma once

#include "ui/theme/ControlStyle.h"
#include "ui/theme/SkinLook.h"
#include "ui/theme/Styles.h"
#include "ui/theme/TextFormat.h"
#include "ui/theme/ThemeTextures.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// The look of the application: the textures by name, the skin makers, and what a style name looks like. A name that
/// no table holds is logged and gets a plain default.
class AppTheme : public ThemeTextures {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int elevation_bar MEMBER elevation_bar CONSTANT)
    Q_PROPERTY(int elevation_dialog MEMBER elevation_dialog CONSTANT)
    Q_PROPERTY(QString fMain MEMBER fMain CONSTANT)
    Q_PROPERTY(Styles *styles READ styles CONSTANT)
    Q_PROPERTY(QStringList texture_cartAnimations READ texture_cartAnimations CONSTANT)
    Q_PROPERTY(SkinLook tabBarSelectionBorder READ tabBarSelectionBorder CONSTANT)
    /// The loading picture, by its texture name.
    Q_PROPERTY(QString splashBitmap MEMBER splashBitmap CONSTANT)
    Q_PROPERTY(QString style_button_appbar MEMBER style_button_appbar CONSTANT)
    Q_PROPERTY(QString style_button_primary MEMBER style_button_primary CONSTANT)
    Q_PROPERTY(QString style_button_product_add MEMBER style_button_product_add CONSTANT)
    Q_PROPERTY(QString style_button_menu_add MEMBER style_button_menu_add CONSTANT)
    Q_PROPERTY(QString style_button_quiet MEMBER style_button_quiet CONSTANT)
    Q_PROPERTY(QString style_button_quiet_gray MEMBER style_button_quiet_gray CONSTANT)
    Q_PROPERTY(QString style_button_quiet_primary MEMBER style_button_quiet_primary CONSTANT)
    Q_PROPERTY(QString style_button_radio MEMBER style_button_radio CONSTANT)
    Q_PROPERTY(QString style_button_check MEMBER style_button_check CONSTANT)
    Q_PROPERTY(QString style_button_check_no_text MEMBER style_button_check_no_text CONSTANT)
    Q_PROPERTY(QString style_button_stepper MEMBER style_button_stepper CONSTANT)
    Q_PROPERTY(QString style_stepper_product_add MEMBER style_stepper_product_add CONSTANT)
    Q_PROPERTY(QString style_stepper_product_remove MEMBER style_stepper_product_remove CONSTANT)
    Q_PROPERTY(QString style_button_toggle MEMBER style_button_toggle CONSTANT)
    Q_PROPERTY(QString style_button_group_exchange MEMBER style_button_group_exchange CONSTANT)
    Q_PROPERTY(QString style_button_group_dialog MEMBER style_button_group_dialog CONSTANT)
    Q_PROPERTY(QString style_check_as_radio MEMBER style_check_as_radio CONSTANT)
    Q_PROPERTY(QString style_hspinner MEMBER style_hspinner CONSTANT)
    Q_PROPERTY(QString style_spinner MEMBER style_spinner CONSTANT)
    Q_PROPERTY(QString style_tabbar_top MEMBER style_tabbar_top CONSTANT)
    Q_PROPERTY(QString style_tabbar_bottom MEMBER style_tabbar_bottom CONSTANT)

public:
    explicit AppTheme(QObject *parent = nullptr);

    /// Distances of drop shadows, in points.
    static constexpr int elevation_bar = 2;
    static constexpr int elevation_dialog = 6;
    /// The font family of every text format.
    static inline const QString fMain{QStringLiteral("Roboto")};
    static inline const QString splashBitmap{QStringLiteral("splash")};

    static inline const QString style_button_appbar{QStringLiteral("style-button-appbar")};
    static inline const QString style_button_primary{QStringLiteral("style-button-primary")};
    static inline const QString style_button_product_add{QStringLiteral("style-button-product-add")};
    static inline const QString style_button_menu_add{QStringLiteral("style-button-menu-add")};
    static inline const QString style_button_quiet{QStringLiteral("style-button-quiet")};
    static inline const QString style_button_quiet_gray{QStringLiteral("style-button-quiet-gray")};
    static inline const QString style_button_quiet_primary{QStringLiteral("style-button-quiet-primary")};
    static inline const QString style_button_radio{QStringLiteral("style-button-radio")};
    static inline const QString style_button_check{QStringLiteral("style-button-check")};
    static inline const QString style_button_check_no_text{QStringLiteral("style-button-check-no-text")};
    static inline const QString style_button_stepper{QStringLiteral("style-button-stepper")};
    static inline const QString style_stepper_product_add{QStringLiteral("style-stepper-product-add")};
    static inline const QString style_stepper_product_remove{QStringLiteral("style-stepper-product-remove")};
    static inline const QString style_button_toggle{QStringLiteral("style-button-toggle")};
    static inline const QString style_button_group_exchange{QStringLiteral("style-button-group-exchange")};
    static inline const QString style_button_group_dialog{QStringLiteral("style-button-group-dialog")};
    static inline const QString style_check_as_radio{QStringLiteral("style-check-as-radio")};
    static inline const QString style_hspinner{QStringLiteral("style-hspinner")};
    static inline const QString style_spinner{QStringLiteral("style-spinner")};
    static inline const QString style_tabbar_top{QStringLiteral("style-tabbar-top")};
    static inline const QString style_tabbar_bottom{QStringLiteral("style-tabbar-bottom")};

    Styles *styles() const { return m_styles; }

    /// How long an animation of `milliseconds` takes at the scheduler's present speed.
    Q_INVOKABLE static int ms(int milliseconds);

    Q_INVOKABLE static TextFormat getFontTextFormat(const QString &styleName);
    Q_INVOKABLE static QColor getFontColor(const QString &styleName);

    Q_INVOKABLE static ControlStyle buttonStyle(const QString &styleName) { return ControlStyle::ofButton(styleName); }
    Q_INVOKABLE static ControlStyle checkStyle(const QString &styleName) { return ControlStyle::ofCheck(styleName); }
    Q_INVOKABLE static ControlStyle inputStyle(const QString &styleName) { return ControlStyle::ofInput(styleName); }

    /// A plain-colour skin. With a style name its tint and alpha are those of its row of plain skins (a name without a
    /// row gives the untinted, opaque skin); without one they are `color` and `alpha`, so that by default it is black
    /// and fully transparent, and still takes touches.
    Q_INVOKABLE static SkinLook getQuad(const QString &styleName = {}, const QColor &color = QColor(0, 0, 0),
                                        qreal alpha = 0);
    /// A card's shadow, as opaque as the plain skin of `styleName`; opaque without one.
    Q_INVOKABLE static SkinLook getShadow(const QString &styleName = {});
    Q_INVOKABLE static SkinLook getHSep();
    Q_INVOKABLE static SkinLook getAppbarBackground();
    Q_INVOKABLE static SkinLook getCheckTopBg();
    Q_INVOKABLE static SkinLook getCheckMiddleBg();
    Q_INVOKABLE static SkinLook getCheckBottomBg();
    Q_INVOKABLE static SkinLook getNewsTimeBackground();
    Q_INVOKABLE static SkinLook getWorktimeBackground();
    Q_INVOKABLE static SkinLook getToggleButtonUp();
    Q_INVOKABLE static SkinLook getToggleButtonDown();
    Q_INVOKABLE static SkinLook getMenuLoyalty();
    Q_INVOKABLE static SkinLook getProductIndicator();
    Q_INVOKABLE static SkinLook getProductIndicatorSelected();
    Q_INVOKABLE static SkinLook getProductPriceOld();
    Q_INVOKABLE static SkinLook getProductAddBg();
    Q_INVOKABLE static SkinLook getPopupCartAdd();
    Q_INVOKABLE static SkinLook getToastBg();
    Q_INVOKABLE static SkinLook getToastSep();

    /// The texture and grid of the border under the selected tab of a tab bar.
    static SkinLook tabBarSelectionBorder();

    /// The name of the texture that stands for a delivery type.
    Q_INVOKABLE static QString getDeliveryTexture(int id);
    /// The texture names of the cart button's frames, in the order in which they play.
    static QStringList texture_cartAnimations();

private:
    Styles *m_styles;
};
