/*
 * Fills two lookup tables, text formats and plain backgrounds, both keyed by style name. The text
 * table is written the other way round, one format with all the names that share it, and is turned
 * into one entry per name when it is built. Both are made together on the first call of shared(),
 * which hands out the same read-only object from then on.
 */
#include "ui/theme/AppStyles.h"

#include "core/Config.h"
#include "ui/theme/AppColors.h"

namespace {

constexpr auto kRegular = QFont::Normal;
constexpr auto kBold = QFont::Bold;

// Left and right name a vertical flag too, because Qt::AlignLeft alone says nothing about height;
// Qt::AlignCenter already covers both directions.
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCenter = Qt::AlignCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
// Used by the two area_df styles alone, whose text starts at the top edge instead of being centred
// in height.
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// Follows the configuration for the one style menu.category.name. Any value but "center" or
// "right", an empty one included, means left.
Qt::Alignment categoryAlignment()
{
    const QString side = Config::categoryHorizontalAlign();
    if (side == u"center")
        return kCenter;
    return side == u"right" ? kRight : kLeft;
}

// The list does not own its strings' array, which lives only as long as the variable that was
// initialised with it. That holds for the local table in textFormats(), but a copy kept after that
// function returns would point at nothing.
struct SharedFormat {
    TextFormat format;
    std::initializer_list<const char *> styleNames;
};

// Expands the shared rows into a hash. The row of size 13, colour 0x222222, bold and left names
// four styles and so yields four entries with equal formats, among them cart.name.
QHash<QString, TextFormat> textFormats()
{
    // The rows that name an AppColors constant follow the palette; the others hold their own
    // number. A new AppColors::primary would change style-large-primary but not check_price_total,
    // although both show 0xFFCF8F now. To restyle one name of a shared row, move it to another
    // row, as editing the row changes all its names.
    const SharedFormat rows[] = {
        {{9, 0x676767, kRegular, kLeft}, {"cart.modifier"}},
        {{11, 0x222222, kRegular, kCenter}, {"appbar.price"}},
        {{11, 0x3498DB, kRegular, kLeft}, {"login_confidence_link", "style-link"}},
        {{11, 0x676767, kRegular, kCenter}, {"product.value"}},
        {{11, 0x676767, kRegular, kLeft}, {"style-caption-gray"}},
        {{11, 0xFFCF8F, kRegular, kLeft}, {"style-input-error"}},
        {{11, 0xFFFFFF, kRegular, kCenter}, {"appbar.amount"}},
        {{11, 0xFFFFFF, kRegular, kLeft}, {"feedback_count"}},
        {{13, 0x222222, kRegular, kCenter}, {"style-regular-center"}},
        {{13, 0x222222, kRegular, categoryAlignment()}, {"menu.category.name"}},
        {{13, 0x222222, kRegular, kLeft},
         {"check_product_name", "style-check", "style-check-as-radio", "style-check-loyalty-steps",
          "style-input-prompt-focused", "style-loader", "style-regular", "bottompanel.title", "dialog.text",
          "toast.text", "menu.product.price", "popup.MultiplePopup.TextRenderer.Title",
          "popup.MultiplePopup.SelectRenderer.Title", "drawer.title", "popup.ModifiersPopup.SimpleRenderer.Title",
          "fragment.regular", "worktime.days", "renderer.MainLoyaltyHistory.title",
          "renderer.MainLoyaltyHistory.text"}},
        {{13, 0x222222, kRegular, kRight}, {"check_price_value", "popup.ModifiersPopup.SimpleRenderer.Price"}},
        {{13, 0x222222, kBold, kLeft}, {"style-regular-bold", "toast.title", "cart.name", "menu.product.name"}},
        {{13, 0x676767, kRegular, kCenter}, {"style-regular-gray-center"}},
        {{13, 0x676767, kRegular, kLeft},
         {"check_modifier_name", "check_product_old", "login_confidence", "style-button-toggle", "style-regular-gray",
          "menu.product.desc", "product.desc", "popup.ModifiersPopup.GroupRenderer.Title",
          "renderer.InfoPopupRenderer.text", "renderer.MenuScreenProductRenderer.desc", "worktime.times"}},
        {{13, 0xCCCCCC, kRegular, kLeft},
         {"menu.product.price.old", "product.price.old", "renderer.MenuScreenProductRenderer.old"}},
        {{13, 0xF1F1F1, kRegular, kLeft}, {"check_warning", "style-input-prompt"}},
        {{13, 0xFFCF8F, kRegular, kLeft}, {"style-input-prompt-error"}},
        {{13, 0xFFCF8F, kBold, kRight}, {"check_price_total"}},
        {{13, AppColors::primary, kRegular, kLeft}, {"style-regular-primary"}},
        {{13, AppColors::primary, kBold, kLeft}, {"style-regular-primary-bold"}},
        {{13, 0xFFFFFF, kRegular, kCenter}, {"style-regular-white-center"}},
        {{13, 0xFFFFFF, kRegular, kLeft}, {"check", "style-button-toggle-selected", "style-regular-white"}},
        {{15, 0x222222, kRegular, kCenter},
         {"style-button-stepper", "style-title-center", "cart.amount", "empty.title", "product.stepper.amount",
          "popup.ModifiersPopup.SimpleRenderer.amount", "fragment.title.center"}},
        {{15, 0x222222, kRegular, kLeft},
         {"input_df", "style-button-menu-add", "style-input", "style-title", "check.items.title", "check.items.price",
          "drawer.NavigationDrawer.header.title", "drawer.NavigationDrawer.header.text",
          "fragment.OrderReviewFragment.title", "renderer.InfoPopupRenderer.title", "fragment.title",
          "fragment.out.title", "renderer.ordercourier.title"}},
        {{15, 0x222222, kRegular, kTopLeft}, {"area_df"}},
        {{15, 0x222222, kBold, kCenter}, {"product.value.amount"}},
        {{15, 0x222222, kBold, kLeft},
         {"dialog.title", "cart.title", "cart.price", "check.items.price.bold", "product.title", "product.price",
          "popup.MultiplePopup.TitleRenderer.Title", "renderer.MenuScreenProductRenderer.title"}},
        {{15, AppColors::tabbar_font, kRegular, kCenter}, {"style-tabbar-top"}},
        {{15, 0x3B9E40, kRegular, kLeft}, {"worktime.247"}},
        {{15, 0x676767, kRegular, kCenter}, {"toggle", "style-title-center-gray"}},
        {{15, 0x676767, kRegular, kLeft}, {"input_df_ph", "style-button-quiet-gray", "check.items.price.old"}},
        {{15, AppColors::tabbar_bottom_font_selected, kRegular, kCenter}, {"style-tabbar-bottom-selected"}},
        {{15, AppColors::tabbar_bottom_font, kRegular, kCenter}, {"style-tabbar-bottom"}},
        {{15, 0xCCCCCC, kRegular, kTopLeft}, {"area_df_ph"}},
        {{15, 0xF1F1F1, kBold, kLeft}, {"popup.CartAddPopup.Text"}},
        {{15, 0xFFCF8F, kRegular, kLeft}, {"worktime.closed"}},
        {{15, AppColors::primary, kRegular, kCenter}, {"style-title-primary-center"}},
        {{15, AppColors::tabbar_font_selected, kRegular, kCenter}, {"style-tabbar-top-selected"}},
        {{15, AppColors::primary, kRegular, kLeft},
         {"style-button-quiet-primary", "check.items.price.primary", "renderer.MainLoyaltyHistory.price"}},
        {{15, AppColors::primary, kBold, kLeft}, {"check.items.price.primary.bold"}},
        {{15, 0xFFFFFF, kRegular, kCenter}, {"toggle_selected"}},
        {{15, 0xFFFFFF, kRegular, kLeft},
         {"popup.CartAddPopup.Title", "renderer.CartLoyaltyStepsPresentRenderer.title"}},
        {{15, 0xFFFFFF, kBold, kLeft}, {"style-button-accent", "style-button-primary"}},
        {{19, 0x222222, kRegular, kCenter}, {"navbar_pr_c"}},
        {{19, 0x222222, kRegular, kLeft}, {"style-large"}},
        {{19, AppColors::primary, kRegular, kLeft}, {"style-large-primary"}},
        {{19, 0xFFFFFF, kBold, kLeft}, {"button_lg_pr"}},
        {{21, 0x222222, kRegular, kLeft}, {"input_lg"}},
        {{21, 0x676767, kRegular, kLeft}, {"input_lg_ph"}},
        {{31, 0x222222, kBold, kLeft}, {"renderer.MainHomeScreenLoyaltyRenderer.label"}},
        {{31, 0xFFFFFF, kBold, kLeft}, {"popup.NotificationLoyaltyPopup.loyalty"}},
    };

    QHash<QString, TextFormat> formats;
    for (const SharedFormat &row : rows) {
        // insert() replaces an existing key, so if a name stood in two rows the later row would
        // win without a warning. Keep each name in one row.
        for (const char *styleName : row.styleNames)
            formats.insert(QString::fromLatin1(styleName), row.format);
    }
    return formats;
}

// Pairs each background with a colour and an opacity from 0 to 1. At 0.1, drawer.bg.selected over
// white blends 0xFFCF8F to about 255, 250, 244, a faint tint. menu.product.bg has 0 and so shows
// nothing of its white, though its row still counts as found.
QHash<QString, PlainSkin> plainSkins()
{
    return {
        {"sep", {0xF3F3F3, 1}},
        {"sep-primary", {AppColors::primary, 1}},
        {"SimpleModifiers", {AppColors::primary, 0.1}},
        {"RatingBar.gray", {0xECECEC, 1}},
        {"RatingBar.primary", {AppColors::primary, 1}},
        {"drawer.bg", {0xFFFFFF, 1}},
        {"drawer.bg.selected", {0xFFCF8F, 0.1}},
        {"footer.bg", {0xFFFFFF, 1}},
        {"menu.category.bg", {0xFFFFFF, 0.7}},
        {"menu.product.bg", {0xFFFFFF, 0}},
        {"popup.bg", {0xFFFFFF, 1}},
        {"popup.bg.modifiers", {0xFFFFFF, 1}},
        {"renderer.spinner.bg", {0xFFFFFF, 1}},
        {"renderer.spinner.bg.disabled", {0xEDEDED, 1}},
        {"screen.bg", {0xFFFFFF, 1}},
        {"renderer.MainLoyaltyScreenInfoRenderer.bg", {0xFFFFFF, 1}},
    };
}

} // namespace

const AppStyles &AppStyles::shared()
{
    // A local static is built once, at the first call, so the category alignment is read from
    // Config only then; a later change there does not reach the table. Callers may hold references
    // and iterators into it while the program runs, since it is const and is not rebuilt.
    static const AppStyles styles{textFormats(), plainSkins()};
    return styles;
}
