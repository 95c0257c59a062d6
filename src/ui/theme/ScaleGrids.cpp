#include "ui/theme/ScaleGrids.h"

#include "ui/theme/StyleTable.h"

QRectF ScaleGrids::named(const QString &grid)
{
    static const QHash<QString, QRectF> grids{
        {"appbar", {1, 1, 1, 1}},
        {"area", {5, 5, 10, 10}},
        {"button", {19, 19, 2, 2}},
        {"buttonMenuAdd", {12, 12, 10, 10}},
        {"buttonProductAdd", {24.5, 24.5, 10, 1}},
        {"buttonQuiet", {4, 4, 2, 2}},
        {"checkBottom", {9, 4, 2, 1}},
        {"checkTop", {9, 0, 2, 1}},
        {"dateTimeSpinner", {2, 2, 6, 6}},
        {"input", {2, 2, 4, 10}},
        {"news", {2, 2, 2, 25}},
        {"productBottom", {16, 16, 12, 12}},
        {"productIndicator", {1, 3, 4, 0}},
        {"quad", {1, 1, 2, 2}},
        {"sg36", {8, 8, 2, 2}},
        {"sg40", {9, 9, 2, 2}},
        {"shadow", {5, 5, 8, 8}},
        {"spinnerListOverlay", {4, 4, 2, 42}},
        {"tab", {2, 2, 4, 4}},
        {"tabBorder", {1, 1, 1, 1}},
        {"toastBg", {8, 8, 4, 4}},
        {"toastSep", {2, 8, 2, 4}},
        {"worktime", {5, 5, 10, 10}},
    };
    return styleRow(grids, grid, "grid");
}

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
