/*
 * Finds the nine-slice grid of a texture in two steps: `ofTexture` turns the texture's name into a
 * grid name, and `named` turns that into a rectangle. Textures of one family can thus share one
 * grid. Both tables are built at their first use and then stay unchanged.
 */
#include "ui/theme/ScaleGrids.h"

#include "ui/theme/StyleTable.h"

// An empty name gives a null rectangle silently; another unknown name gives one too, with a
// warning. The keys repeat the names of the constants, save "tabBorder", whose rectangle is
// written in the table itself.
QRectF ScaleGrids::named(const QString &grid)
{
    static const QHash<QString, QRectF> grids{
        {"appbar", appbar},
        {"area", area},
        {"button", button},
        {"buttonMenuAdd", buttonMenuAdd},
        {"buttonProductAdd", buttonProductAdd},
        {"buttonQuiet", buttonQuiet},
        {"checkBottom", checkBottom},
        {"checkTop", checkTop},
        {"dateTimeSpinner", dateTimeSpinner},
        {"input", input},
        {"news", news},
        {"productBottom", productBottom},
        {"productIndicator", productIndicator},
        {"quad", quad},
        {"sg36", sg36},
        {"sg40", sg40},
        {"shadow", shadow},
        {"spinnerListOverlay", spinnerListOverlay},
        {"tab", tab},
        {"tabBorder", {1, 1, 1, 1}},
        {"toastBg", toastBg},
        {"toastSep", toastSep},
        {"worktime", worktime},
    };
    return styleRow(grids, grid, "grid");
}

// "button-primary-down" gives "button" and so {19, 19, 2, 2}. A texture without a row yields the
// empty grid name, hence a null rectangle and no warning, so a forgotten row shows up in no log.
QRectF ScaleGrids::ofTexture(const QString &texture)
{
    static const QHash<QString, QString> grids{
        {"background-header", "appbar"},
        {"button-gray-quiet-down", "buttonQuiet"},
        {"button-menu-add-disabled", "buttonMenuAdd"},
        {"button-menu-add-down", "buttonMenuAdd"},
        {"button-menu-add-up", "buttonMenuAdd"},
        {"button-primary-disabled", "button"},
        {"button-primary-down", "button"},
        {"button-primary-quiet-down", "buttonQuiet"},
        {"button-primary-up", "button"},
        {"button-product-add-down", "buttonProductAdd"},
        {"button-product-add-up", "buttonProductAdd"},
        {"button-toggle", "button"},
        {"button-toggle-down", "button"},
        {"check-bg-bottom", "checkBottom"},
        {"check-bg-middle", "sg40"},
        {"check-bg-top", "checkTop"},
        {"date-time-spinner-background", "dateTimeSpinner"},
        {"input-bordered-error", "sg36"},
        {"input-bordered-focused", "sg36"},
        {"input-bordered-up", "sg36"},
        {"news-time-background", "news"},
        {"popup-cart-add", "toastBg"},
        {"product-indicator", "productIndicator"},
        {"product-indicator-selected", "productIndicator"},
        {"product_add_bg", "productBottom"},
        {"quad", "quad"},
        {"renderer-main-about-worktime-background", "worktime"},
        {"shadow-z1", "shadow"},
        {"spinner-list-selection-overlay", "spinnerListOverlay"},
        {"tab-border", "tabBorder"},
        {"tab-bottom-up", "tab"},
        {"tab-up", "tab"},
        {"toast-bg", "toastBg"},
        {"toast-sep", "toastSep"},
    };
    return named(grids.value(texture));
}
