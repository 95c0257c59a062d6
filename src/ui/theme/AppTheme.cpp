/*
 * Answers requests for a look with a texture name, its stretch grid and, where needed, a tint, an
 * opacity and a size. Many getters only pair a fixed texture with its grid. Others take colours
 * from the tables in AppStyles, so that separators, shadows and price lines follow the text and
 * background styles. Nothing is drawn here; the result is a plain SkinLook value.
 */
#include "ui/theme/AppTheme.h"

#include "core/Config.h"
#include "core/Scheduler.h"
#include "ui/theme/AppStyles.h"
#include "ui/theme/ScaleGrids.h"
#include "ui/theme/StyleTable.h"
#include "ui/theme/Textures.h"

Q_LOGGING_CATEGORY(lcTheme, "zorvik.theme")

namespace {

SkinLook skinOf(const QString &texture, const QRectF &grid)
{
    return {.texture = texture, .scale9Grid = grid};
}

/// A texture tinted with the colour of a text format.
SkinLook tintedLike(const QString &texture, const QRectF &grid, const QString &textStyle, qreal width, qreal height)
{
    return {.texture = texture,
            .scale9Grid = grid,
            .tint = AppTheme::getFontColor(textStyle),
            .width = width,
            .height = height};
}

} // namespace

AppTheme::AppTheme(QObject *parent) : ThemeTextures(parent), m_styles(new Styles(this)) {}

int AppTheme::ms(int milliseconds)
{
    return static_cast<int>(Scheduler::scaled(Scheduler::Duration(milliseconds)).count());
}

TextFormat AppTheme::getFontTextFormat(const QString &styleName)
{
    // The labels of these controls show the default format, which is no row of the table.
    static const QStringList defaultFormatted{style_button_product_add, style_button_check};
    // Returns before the lookup, so neither of these names is sought in the table.
    if (defaultFormatted.contains(styleName))
        return {};
    return styleRow(AppStyles::shared().tf, styleName, "text style");
}

QColor AppTheme::getFontColor(const QString &styleName)
{
    return getFontTextFormat(styleName).color();
}

SkinLook AppTheme::getQuad(const QString &styleName, const QColor &color, qreal alpha)
{
    SkinLook quad = skinOf(texture_quad, ScaleGrids::quad);
    // An empty name takes the caller's colour and opacity. A known name takes both from its row
    // and ignores the arguments: drawer.bg.selected gives 0xFFCF8F at 0.1. An unknown name leaves
    // the tint and opacity that SkinLook starts with. The iterator may be compared with cend() of
    // another shared() call because both return the same object.
    if (styleName.isEmpty()) {
        quad.tint = color;
        quad.alpha = alpha;
    } else if (const auto row = AppStyles::shared().quads.constFind(styleName);
               row != AppStyles::shared().quads.cend()) {
        quad.tint = row->color;
        quad.alpha = row->alpha;
    }
    return quad;
}

SkinLook AppTheme::getShadow(const QString &styleName)
{
    SkinLook shadow = skinOf(texture_shadowZ1, ScaleGrids::shadow);
    // Only the opacity of the background style is used, so the shadow under menu.product.bg, with
    // 0, disappears as well. A name without a row gets PlainSkin's default of 1.
    if (!styleName.isEmpty())
        shadow.alpha = AppStyles::shared().quads.value(styleName).alpha;
    return shadow;
}

SkinLook AppTheme::getHSep()
{
    SkinLook line = getQuad(QuadStyles::sep);
    line.width = 8;
    line.height = 1;
    return line;
}

SkinLook AppTheme::getAppbarBackground()
{
    return skinOf(texture_appbarBackground, ScaleGrids::sg40);
}

SkinLook AppTheme::getCheckTopBg()
{
    return skinOf(texture_check_bg_top, ScaleGrids::checkTop);
}

SkinLook AppTheme::getCheckMiddleBg()
{
    return skinOf(texture_check_bg_middle, ScaleGrids::sg40);
}

SkinLook AppTheme::getCheckBottomBg()
{
    return skinOf(texture_check_bg_bottom, ScaleGrids::checkBottom);
}

SkinLook AppTheme::getNewsTimeBackground()
{
    return skinOf(texture_newsTimeBackground, ScaleGrids::news);
}

SkinLook AppTheme::getWorktimeBackground()
{
    return skinOf(texture_rendererMainAboutWorktime, ScaleGrids::worktime);
}

SkinLook AppTheme::getToggleButtonUp()
{
    return skinOf(texture_buttonToggleUp, ScaleGrids::button);
}

SkinLook AppTheme::getToggleButtonDown()
{
    return skinOf(texture_buttonToggleDown, ScaleGrids::button);
}

SkinLook AppTheme::getMenuLoyalty()
{
    return tintedLike(texture_loyaltyCurrency, {}, AppTheme::style_button_menu_add, 18, 18);
}

SkinLook AppTheme::getProductIndicator()
{
    return skinOf(texture_product_indicator, ScaleGrids::productIndicator);
}

SkinLook AppTheme::getProductIndicatorSelected()
{
    return skinOf(texture_product_indicator_selected, ScaleGrids::productIndicator);
}

SkinLook AppTheme::getProductPriceOld()
{
    // The line takes its colour from the old price's text style, so the two stay alike.
    return tintedLike(texture_quad, ScaleGrids::quad, LabelStyles::product_price_old, 0, 1);
}

SkinLook AppTheme::getProductAddBg()
{
    // Matches the footer's colour and opacity; without such a row value() would give opaque white.
    const PlainSkin footer = AppStyles::shared().quads.value(QuadStyles::footer_bg);
    return {.texture = texture_product_add_bg,
            .scale9Grid = ScaleGrids::productBottom,
            .tint = footer.color,
            .alpha = footer.alpha};
}

SkinLook AppTheme::getPopupCartAdd()
{
    return skinOf(texture_popup_cart_add, ScaleGrids::toastBg);
}

SkinLook AppTheme::getToastBg()
{
    return skinOf(texture_toast_bg, ScaleGrids::toastBg);
}

SkinLook AppTheme::getToastSep()
{
    return skinOf(texture_toast_sep, ScaleGrids::toastSep);
}

SkinLook AppTheme::tabBarSelectionBorder()
{
    // No view draws this texture by itself, so it has no field of its own.
    return skinOf(QStringLiteral("tab-border"), QRectF(1, 1, 1, 1));
}

QString AppTheme::getDeliveryTexture(int id)
{
    // An id other than courier and self, an unknown one included, gets the restaurant picture.
    if (id == Config::delivery_type_courier)
        return texture_deliveryCourier;
    return id == Config::delivery_type_self ? texture_deliverySelf : texture_deliveryRestaurant;
}

QStringList AppTheme::texture_cartAnimations()
{
    // The names are gathered once, at the first call, and the same list is returned afterwards.
    static const QStringList frames = Textures::namesStartingWith(QStringLiteral("animation-cart-"));
    return frames;
}
