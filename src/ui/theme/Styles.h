/*
 * Gives QML the style names, grids and sizes as properties: a view reads a name such as
 * `cart_title`, hands it to a lookup of the theme, and gets the format or skin of that row. The
 * name holders keep no state of their own; their constants are static, so all instances give the
 * same values. `Styles` owns one object each of six of these classes. `QuadStyles` is not among
 * them and is reached as a QML singleton of its own. A new name needs both a constant and a
 * `Q_PROPERTY`, since QML sees only the property.
 */
#pragma once

#include "ui/theme/ScaleGrids.h"
#include "ui/theme/Sizes.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The style-name holders. Each constant's value is the style name itself, so that a view names a style through a
// property that qmllint knows, and a misspelt name fails the lint instead of logging at run time.

/// The style names of buttons and button groups that are no `style_*` constant of the theme.
class ButtonStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString button_lg_pr MEMBER button_lg_pr CONSTANT)
    Q_PROPERTY(QString button_group_payment MEMBER button_group_payment CONSTANT)
    Q_PROPERTY(QString toggle MEMBER toggle CONSTANT)
    Q_PROPERTY(QString toggle_selected MEMBER toggle_selected CONSTANT)

public:
    using QObject::QObject;

    // Names both a row of `ControlStyle::ofButton` and, through that row's `format`, the text
    // format of its label. The row has the textures of "style-button-primary" at a height of 50
    // points in place of 40, with 24 points of side padding in place of 16.
    static inline const QString button_lg_pr{QStringLiteral("button_lg_pr")};
    // `ControlStyle::ofButton` has no row of this name, as it stands for a group and not for one
    // button; asked for it, that lookup logs a warning and gives the default style.
    static inline const QString button_group_payment{QStringLiteral("button_group_payment")};
    // The row of this name pairs two text formats: `format` is "toggle" and `selectedFormat` is
    // "toggle_selected". The value is written out again in `ControlStyle.cpp`, so a change here
    // needs the same change there, or the lookup falls back to the default style.
    static inline const QString toggle{QStringLiteral("toggle")};
    // A text format and not a button row: `ControlStyle::formatFor` gives it while a control of
    // style "toggle" is selected.
    static inline const QString toggle_selected{QStringLiteral("toggle_selected")};
};

/// The style names of text inputs and of their prompts.
class InputStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString area_df MEMBER area_df CONSTANT)
    Q_PROPERTY(QString area_df_ph MEMBER area_df_ph CONSTANT)
    Q_PROPERTY(QString input_df MEMBER input_df CONSTANT)
    Q_PROPERTY(QString input_df_ph MEMBER input_df_ph CONSTANT)
    Q_PROPERTY(QString input_lg MEMBER input_lg CONSTANT)
    Q_PROPERTY(QString input_lg_ph MEMBER input_lg_ph CONSTANT)

public:
    using QObject::QObject;

    // An input row 144 points high, with 6 points of padding above and below and 10 at the sides.
    static inline const QString area_df{QStringLiteral("area_df")};
    // Has to stay the input's name with "_ph" at its end, since the `input` builder in
    // `ControlStyle.cpp` joins the prompt's format that way. Renaming "area_df" alone would part
    // the two.
    static inline const QString area_df_ph{QStringLiteral("area_df_ph")};
    // An input row 40 points high, with padding of 0 above and 4 below: the space left for the
    // text is 36 points high, and its middle lies 2 points above that of the box.
    static inline const QString input_df{QStringLiteral("input_df")};
    // The row of "input_df" already carries this name in `promptFormat`; the constant is for a
    // view that formats a prompt by itself.
    static inline const QString input_df_ph{QStringLiteral("input_df_ph")};
    // Ten points higher than "input_df", yet with less side padding: 10 points against 12.
    static inline const QString input_lg{QStringLiteral("input_lg")};
    static inline const QString input_lg_ph{QStringLiteral("input_lg_ph")};
};

/// The style names of labels.
class LabelStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString check_modifier_name MEMBER check_modifier_name CONSTANT)
    Q_PROPERTY(QString check_product_name MEMBER check_product_name CONSTANT)
    Q_PROPERTY(QString check_product_old MEMBER check_product_old CONSTANT)
    Q_PROPERTY(QString check_price_total MEMBER check_price_total CONSTANT)
    Q_PROPERTY(QString check_price_value MEMBER check_price_value CONSTANT)
    Q_PROPERTY(QString check_warning MEMBER check_warning CONSTANT)
    Q_PROPERTY(QString feedback_count MEMBER feedback_count CONSTANT)
    Q_PROPERTY(QString login_confidence MEMBER login_confidence CONSTANT)
    Q_PROPERTY(QString login_confidence_link MEMBER login_confidence_link CONSTANT)
    Q_PROPERTY(QString cart_modifier MEMBER cart_modifier CONSTANT)
    Q_PROPERTY(QString appbar_price MEMBER appbar_price CONSTANT)
    Q_PROPERTY(QString style_link MEMBER style_link CONSTANT)
    Q_PROPERTY(QString product_value MEMBER product_value CONSTANT)
    Q_PROPERTY(QString style_caption_gray MEMBER style_caption_gray CONSTANT)
    Q_PROPERTY(QString style_input_error MEMBER style_input_error CONSTANT)
    Q_PROPERTY(QString appbar_amount MEMBER appbar_amount CONSTANT)
    Q_PROPERTY(QString style_regular_center MEMBER style_regular_center CONSTANT)
    Q_PROPERTY(QString menu_category_name MEMBER menu_category_name CONSTANT)
    Q_PROPERTY(QString style_check MEMBER style_check CONSTANT)
    Q_PROPERTY(QString style_check_loyalty_steps MEMBER style_check_loyalty_steps CONSTANT)
    Q_PROPERTY(QString style_input_prompt_focused MEMBER style_input_prompt_focused CONSTANT)
    Q_PROPERTY(QString style_loader MEMBER style_loader CONSTANT)
    Q_PROPERTY(QString style_regular MEMBER style_regular CONSTANT)
    Q_PROPERTY(QString bottompanel_title MEMBER bottompanel_title CONSTANT)
    Q_PROPERTY(QString dialog_text MEMBER dialog_text CONSTANT)
    Q_PROPERTY(QString toast_text MEMBER toast_text CONSTANT)
    Q_PROPERTY(QString menu_product_price MEMBER menu_product_price CONSTANT)
    Q_PROPERTY(QString popup_MultiplePopup_TextRenderer_Title MEMBER popup_MultiplePopup_TextRenderer_Title CONSTANT)
    Q_PROPERTY(
        QString popup_MultiplePopup_SelectRenderer_Title MEMBER popup_MultiplePopup_SelectRenderer_Title CONSTANT)
    Q_PROPERTY(QString drawer_title MEMBER drawer_title CONSTANT)
    Q_PROPERTY(
        QString popup_ModifiersPopup_SimpleRenderer_Title MEMBER popup_ModifiersPopup_SimpleRenderer_Title CONSTANT)
    Q_PROPERTY(QString fragment_regular MEMBER fragment_regular CONSTANT)
    Q_PROPERTY(QString worktime_days MEMBER worktime_days CONSTANT)
    Q_PROPERTY(QString renderer_MainLoyaltyHistory_title MEMBER renderer_MainLoyaltyHistory_title CONSTANT)
    Q_PROPERTY(QString renderer_MainLoyaltyHistory_text MEMBER renderer_MainLoyaltyHistory_text CONSTANT)
    Q_PROPERTY(
        QString popup_ModifiersPopup_SimpleRenderer_Price MEMBER popup_ModifiersPopup_SimpleRenderer_Price CONSTANT)
    Q_PROPERTY(QString style_regular_bold MEMBER style_regular_bold CONSTANT)
    Q_PROPERTY(QString toast_title MEMBER toast_title CONSTANT)
    Q_PROPERTY(QString cart_name MEMBER cart_name CONSTANT)
    Q_PROPERTY(QString menu_product_name MEMBER menu_product_name CONSTANT)
    Q_PROPERTY(QString style_regular_gray_center MEMBER style_regular_gray_center CONSTANT)
    Q_PROPERTY(QString style_regular_gray MEMBER style_regular_gray CONSTANT)
    Q_PROPERTY(QString menu_product_desc MEMBER menu_product_desc CONSTANT)
    Q_PROPERTY(QString product_desc MEMBER product_desc CONSTANT)
    Q_PROPERTY(
        QString popup_ModifiersPopup_GroupRenderer_Title MEMBER popup_ModifiersPopup_GroupRenderer_Title CONSTANT)
    Q_PROPERTY(QString renderer_InfoPopupRenderer_text MEMBER renderer_InfoPopupRenderer_text CONSTANT)
    Q_PROPERTY(QString renderer_MenuScreenProductRenderer_desc MEMBER renderer_MenuScreenProductRenderer_desc CONSTANT)
    Q_PROPERTY(QString worktime_times MEMBER worktime_times CONSTANT)
    Q_PROPERTY(QString menu_product_price_old MEMBER menu_product_price_old CONSTANT)
    Q_PROPERTY(QString product_price_old MEMBER product_price_old CONSTANT)
    Q_PROPERTY(QString renderer_MenuScreenProductRenderer_old MEMBER renderer_MenuScreenProductRenderer_old CONSTANT)
    Q_PROPERTY(QString style_input_prompt MEMBER style_input_prompt CONSTANT)
    Q_PROPERTY(QString style_input_prompt_error MEMBER style_input_prompt_error CONSTANT)
    Q_PROPERTY(QString style_regular_primary MEMBER style_regular_primary CONSTANT)
    Q_PROPERTY(QString style_regular_primary_bold MEMBER style_regular_primary_bold CONSTANT)
    Q_PROPERTY(QString style_regular_white_center MEMBER style_regular_white_center CONSTANT)
    Q_PROPERTY(QString check MEMBER check CONSTANT)
    Q_PROPERTY(QString style_button_toggle_selected MEMBER style_button_toggle_selected CONSTANT)
    Q_PROPERTY(QString style_regular_white MEMBER style_regular_white CONSTANT)
    Q_PROPERTY(QString style_title_center MEMBER style_title_center CONSTANT)
    Q_PROPERTY(QString cart_amount MEMBER cart_amount CONSTANT)
    Q_PROPERTY(QString empty_title MEMBER empty_title CONSTANT)
    Q_PROPERTY(QString product_stepper_amount MEMBER product_stepper_amount CONSTANT)
    Q_PROPERTY(
        QString popup_ModifiersPopup_SimpleRenderer_amount MEMBER popup_ModifiersPopup_SimpleRenderer_amount CONSTANT)
    Q_PROPERTY(QString fragment_title_center MEMBER fragment_title_center CONSTANT)
    Q_PROPERTY(QString style_input MEMBER style_input CONSTANT)
    Q_PROPERTY(QString style_title MEMBER style_title CONSTANT)
    Q_PROPERTY(QString check_items_title MEMBER check_items_title CONSTANT)
    Q_PROPERTY(QString check_items_price MEMBER check_items_price CONSTANT)
    Q_PROPERTY(QString drawer_NavigationDrawer_header_title MEMBER drawer_NavigationDrawer_header_title CONSTANT)
    Q_PROPERTY(QString drawer_NavigationDrawer_header_text MEMBER drawer_NavigationDrawer_header_text CONSTANT)
    Q_PROPERTY(QString fragment_OrderReviewFragment_title MEMBER fragment_OrderReviewFragment_title CONSTANT)
    Q_PROPERTY(QString renderer_InfoPopupRenderer_title MEMBER renderer_InfoPopupRenderer_title CONSTANT)
    Q_PROPERTY(QString fragment_title MEMBER fragment_title CONSTANT)
    Q_PROPERTY(QString fragment_out_title MEMBER fragment_out_title CONSTANT)
    Q_PROPERTY(QString renderer_ordercourier_title MEMBER renderer_ordercourier_title CONSTANT)
    Q_PROPERTY(QString product_value_amount MEMBER product_value_amount CONSTANT)
    Q_PROPERTY(QString dialog_title MEMBER dialog_title CONSTANT)
    Q_PROPERTY(QString cart_title MEMBER cart_title CONSTANT)
    Q_PROPERTY(QString cart_price MEMBER cart_price CONSTANT)
    Q_PROPERTY(QString check_items_price_bold MEMBER check_items_price_bold CONSTANT)
    Q_PROPERTY(QString product_title MEMBER product_title CONSTANT)
    Q_PROPERTY(QString product_price MEMBER product_price CONSTANT)
    Q_PROPERTY(QString popup_MultiplePopup_TitleRenderer_Title MEMBER popup_MultiplePopup_TitleRenderer_Title CONSTANT)
    Q_PROPERTY(
        QString renderer_MenuScreenProductRenderer_title MEMBER renderer_MenuScreenProductRenderer_title CONSTANT)
    Q_PROPERTY(QString worktime_247 MEMBER worktime_247 CONSTANT)
    Q_PROPERTY(QString style_title_center_gray MEMBER style_title_center_gray CONSTANT)
    Q_PROPERTY(QString check_items_price_old MEMBER check_items_price_old CONSTANT)
    Q_PROPERTY(QString style_tabbar_bottom_selected MEMBER style_tabbar_bottom_selected CONSTANT)
    Q_PROPERTY(QString popup_CartAddPopup_Text MEMBER popup_CartAddPopup_Text CONSTANT)
    Q_PROPERTY(QString worktime_closed MEMBER worktime_closed CONSTANT)
    Q_PROPERTY(QString style_title_primary_center MEMBER style_title_primary_center CONSTANT)
    Q_PROPERTY(QString style_tabbar_top_selected MEMBER style_tabbar_top_selected CONSTANT)
    Q_PROPERTY(QString check_items_price_primary MEMBER check_items_price_primary CONSTANT)
    Q_PROPERTY(QString renderer_MainLoyaltyHistory_price MEMBER renderer_MainLoyaltyHistory_price CONSTANT)
    Q_PROPERTY(QString check_items_price_primary_bold MEMBER check_items_price_primary_bold CONSTANT)
    Q_PROPERTY(QString popup_CartAddPopup_Title MEMBER popup_CartAddPopup_Title CONSTANT)
    Q_PROPERTY(QString renderer_CartLoyaltyStepsPresentRenderer_title MEMBER
                   renderer_CartLoyaltyStepsPresentRenderer_title CONSTANT)
    Q_PROPERTY(QString style_button_accent MEMBER style_button_accent CONSTANT)
    Q_PROPERTY(QString style_large MEMBER style_large CONSTANT)
    Q_PROPERTY(QString style_large_primary MEMBER style_large_primary CONSTANT)
    Q_PROPERTY(QString renderer_MainHomeScreenLoyaltyRenderer_label MEMBER renderer_MainHomeScreenLoyaltyRenderer_label
                   CONSTANT)
    Q_PROPERTY(QString popup_NotificationLoyaltyPopup_loyalty MEMBER popup_NotificationLoyaltyPopup_loyalty CONSTANT)

public:
    using QObject::QObject;

    // From here down to `login_confidence_link` the keys have underscores themselves, so name and
    // value are alike. Below that, a key may have dots or hyphens, and its name then differs from
    // it.
    static inline const QString check_modifier_name{QStringLiteral("check_modifier_name")};
    static inline const QString check_product_name{QStringLiteral("check_product_name")};
    static inline const QString check_product_old{QStringLiteral("check_product_old")};
    static inline const QString check_price_total{QStringLiteral("check_price_total")};
    static inline const QString check_price_value{QStringLiteral("check_price_value")};
    static inline const QString check_warning{QStringLiteral("check_warning")};
    static inline const QString feedback_count{QStringLiteral("feedback_count")};
    static inline const QString login_confidence{QStringLiteral("login_confidence")};
    static inline const QString login_confidence_link{QStringLiteral("login_confidence_link")};
    // Every other key of the text-format table too, its dots and hyphens written as underscores, so that no view names
    // a label's style by a literal.
    static inline const QString cart_modifier{QStringLiteral("cart.modifier")};
    // The way back from a name to its key is not unique: `appbar_price` stands for "appbar.price",
    // `style_link` for "style-link" and `check_warning` for itself. Code must therefore read the
    // constant and not put dots or hyphens in by rule.
    static inline const QString appbar_price{QStringLiteral("appbar.price")};
    static inline const QString style_link{QStringLiteral("style-link")};
    static inline const QString product_value{QStringLiteral("product.value")};
    static inline const QString style_caption_gray{QStringLiteral("style-caption-gray")};
    static inline const QString style_input_error{QStringLiteral("style-input-error")};
    static inline const QString appbar_amount{QStringLiteral("appbar.amount")};
    static inline const QString style_regular_center{QStringLiteral("style-regular-center")};
    static inline const QString menu_category_name{QStringLiteral("menu.category.name")};
    // Serves two tables: it names the "style-check" row of `ControlStyle::ofCheck` and, as that
    // row's `format`, the text format of its label.
    static inline const QString style_check{QStringLiteral("style-check")};
    static inline const QString style_check_loyalty_steps{QStringLiteral("style-check-loyalty-steps")};
    // One of three keys for a prompt, beside "style-input-prompt" and "style-input-prompt-error".
    // `ControlStyle` holds a single `promptFormat`, so a change of format with focus or an error
    // has to be made by whoever formats the prompt.
    static inline const QString style_input_prompt_focused{QStringLiteral("style-input-prompt-focused")};
    static inline const QString style_loader{QStringLiteral("style-loader")};
    // The root of a family: "-center", "-bold", "-gray", "-primary" and "-white" follow it, some
    // of them in pairs. Only the combinations declared here have a constant;
    // "style-regular-white-bold", for one, has none.
    static inline const QString style_regular{QStringLiteral("style-regular")};
    static inline const QString bottompanel_title{QStringLiteral("bottompanel.title")};
    static inline const QString dialog_text{QStringLiteral("dialog.text")};
    static inline const QString toast_text{QStringLiteral("toast.text")};
    // The dots are plain characters to a hash lookup such as `styleRow`, which compares whole
    // names: a misspelt "menu.product.price.old" would not fall back to this shorter key but to
    // the default row.
    static inline const QString menu_product_price{QStringLiteral("menu.product.price")};
    // The capitals of the key are kept in the name, because `QString` keys compare with case:
    // "Title" and "title" are different keys.
    static inline const QString popup_MultiplePopup_TextRenderer_Title{
        QStringLiteral("popup.MultiplePopup.TextRenderer.Title")};
    static inline const QString popup_MultiplePopup_SelectRenderer_Title{
        QStringLiteral("popup.MultiplePopup.SelectRenderer.Title")};
    static inline const QString drawer_title{QStringLiteral("drawer.title")};
    static inline const QString popup_ModifiersPopup_SimpleRenderer_Title{
        QStringLiteral("popup.ModifiersPopup.SimpleRenderer.Title")};
    static inline const QString fragment_regular{QStringLiteral("fragment.regular")};
    static inline const QString worktime_days{QStringLiteral("worktime.days")};
    static inline const QString renderer_MainLoyaltyHistory_title{QStringLiteral("renderer.MainLoyaltyHistory.title")};
    static inline const QString renderer_MainLoyaltyHistory_text{QStringLiteral("renderer.MainLoyaltyHistory.text")};
    static inline const QString popup_ModifiersPopup_SimpleRenderer_Price{
        QStringLiteral("popup.ModifiersPopup.SimpleRenderer.Price")};
    static inline const QString style_regular_bold{QStringLiteral("style-regular-bold")};
    static inline const QString toast_title{QStringLiteral("toast.title")};
    static inline const QString cart_name{QStringLiteral("cart.name")};
    static inline const QString menu_product_name{QStringLiteral("menu.product.name")};
    // The colour comes before the alignment here, as in "style-title-primary-center", but
    // "style-title-center-gray" has them the other way round. Copy the constant, not the pattern.
    static inline const QString style_regular_gray_center{QStringLiteral("style-regular-gray-center")};
    static inline const QString style_regular_gray{QStringLiteral("style-regular-gray")};
    static inline const QString menu_product_desc{QStringLiteral("menu.product.desc")};
    static inline const QString product_desc{QStringLiteral("product.desc")};
    static inline const QString popup_ModifiersPopup_GroupRenderer_Title{
        QStringLiteral("popup.ModifiersPopup.GroupRenderer.Title")};
    static inline const QString renderer_InfoPopupRenderer_text{QStringLiteral("renderer.InfoPopupRenderer.text")};
    static inline const QString renderer_MenuScreenProductRenderer_desc{
        QStringLiteral("renderer.MenuScreenProductRenderer.desc")};
    static inline const QString worktime_times{QStringLiteral("worktime.times")};
    static inline const QString menu_product_price_old{QStringLiteral("menu.product.price.old")};
    static inline const QString product_price_old{QStringLiteral("product.price.old")};
    static inline const QString renderer_MenuScreenProductRenderer_old{
        QStringLiteral("renderer.MenuScreenProductRenderer.old")};
    static inline const QString style_input_prompt{QStringLiteral("style-input-prompt")};
    static inline const QString style_input_prompt_error{QStringLiteral("style-input-prompt-error")};
    static inline const QString style_regular_primary{QStringLiteral("style-regular-primary")};
    static inline const QString style_regular_primary_bold{QStringLiteral("style-regular-primary-bold")};
    static inline const QString style_regular_white_center{QStringLiteral("style-regular-white-center")};
    // Not to be taken for `style_check`: "check" and "style-check" are two keys, and
    // `ControlStyle::ofCheck` has a row only for the latter.
    static inline const QString check{QStringLiteral("check")};
    // The selected format of the "style-button-toggle" row, which names it in full; no builder
    // appends the ending, unlike for the tab rows. `ControlStyle::formatFor(true)` gives it for
    // that style. The unselected format has its name in `AppTheme::style_button_toggle`.
    static inline const QString style_button_toggle_selected{QStringLiteral("style-button-toggle-selected")};
    static inline const QString style_regular_white{QStringLiteral("style-regular-white")};
    static inline const QString style_title_center{QStringLiteral("style-title-center")};
    static inline const QString cart_amount{QStringLiteral("cart.amount")};
    static inline const QString empty_title{QStringLiteral("empty.title")};
    static inline const QString product_stepper_amount{QStringLiteral("product.stepper.amount")};
    // The last part starts with a small letter here, though the siblings for the same renderer end
    // in "Title" and "Price"; the name follows the key as it stands.
    static inline const QString popup_ModifiersPopup_SimpleRenderer_amount{
        QStringLiteral("popup.ModifiersPopup.SimpleRenderer.amount")};
    static inline const QString fragment_title_center{QStringLiteral("fragment.title.center")};
    static inline const QString style_input{QStringLiteral("style-input")};
    static inline const QString style_title{QStringLiteral("style-title")};
    static inline const QString check_items_title{QStringLiteral("check.items.title")};
    // Five keys share this beginning: this one and those that add "bold", "old", "primary" and
    // "primary.bold". Each is a separate name to look up, so bold and primary together need
    // `check_items_price_primary_bold` and not two names at once.
    static inline const QString check_items_price{QStringLiteral("check.items.price")};
    static inline const QString drawer_NavigationDrawer_header_title{
        QStringLiteral("drawer.NavigationDrawer.header.title")};
    static inline const QString drawer_NavigationDrawer_header_text{
        QStringLiteral("drawer.NavigationDrawer.header.text")};
    static inline const QString fragment_OrderReviewFragment_title{
        QStringLiteral("fragment.OrderReviewFragment.title")};
    static inline const QString renderer_InfoPopupRenderer_title{QStringLiteral("renderer.InfoPopupRenderer.title")};
    static inline const QString fragment_title{QStringLiteral("fragment.title")};
    static inline const QString fragment_out_title{QStringLiteral("fragment.out.title")};
    // Written in small letters throughout, unlike the other label keys that start with
    // "renderer.".
    static inline const QString renderer_ordercourier_title{QStringLiteral("renderer.ordercourier.title")};
    static inline const QString product_value_amount{QStringLiteral("product.value.amount")};
    static inline const QString dialog_title{QStringLiteral("dialog.title")};
    static inline const QString cart_title{QStringLiteral("cart.title")};
    static inline const QString cart_price{QStringLiteral("cart.price")};
    static inline const QString check_items_price_bold{QStringLiteral("check.items.price.bold")};
    static inline const QString product_title{QStringLiteral("product.title")};
    static inline const QString product_price{QStringLiteral("product.price")};
    static inline const QString popup_MultiplePopup_TitleRenderer_Title{
        QStringLiteral("popup.MultiplePopup.TitleRenderer.Title")};
    static inline const QString renderer_MenuScreenProductRenderer_title{
        QStringLiteral("renderer.MenuScreenProductRenderer.title")};
    // An identifier may hold digits after its first character, so this key needs no change but
    // that of its dot.
    static inline const QString worktime_247{QStringLiteral("worktime.247")};
    static inline const QString style_title_center_gray{QStringLiteral("style-title-center-gray")};
    static inline const QString check_items_price_old{QStringLiteral("check.items.price.old")};
    // Must stay "style-tabbar-bottom" with "-selected" behind it: the `tab` builder in
    // `ControlStyle.cpp` makes that string itself and does not read this constant. The result is
    // the `selectedFormat` of the tab, which also makes it count as a toggle.
    static inline const QString style_tabbar_bottom_selected{QStringLiteral("style-tabbar-bottom-selected")};
    static inline const QString popup_CartAddPopup_Text{QStringLiteral("popup.CartAddPopup.Text")};
    static inline const QString worktime_closed{QStringLiteral("worktime.closed")};
    static inline const QString style_title_primary_center{QStringLiteral("style-title-primary-center")};
    // Bound to "style-tabbar-top" in the same way as the key for the bottom tabs.
    static inline const QString style_tabbar_top_selected{QStringLiteral("style-tabbar-top-selected")};
    static inline const QString check_items_price_primary{QStringLiteral("check.items.price.primary")};
    static inline const QString renderer_MainLoyaltyHistory_price{QStringLiteral("renderer.MainLoyaltyHistory.price")};
    static inline const QString check_items_price_primary_bold{QStringLiteral("check.items.price.primary.bold")};
    static inline const QString popup_CartAddPopup_Title{QStringLiteral("popup.CartAddPopup.Title")};
    static inline const QString renderer_CartLoyaltyStepsPresentRenderer_title{
        QStringLiteral("renderer.CartLoyaltyStepsPresentRenderer.title")};
    // A label format alone, in spite of its beginning: `ControlStyle::ofButton` has no row
    // "style-button-accent", so it cannot serve as the style of a button.
    static inline const QString style_button_accent{QStringLiteral("style-button-accent")};
    static inline const QString style_large{QStringLiteral("style-large")};
    static inline const QString style_large_primary{QStringLiteral("style-large-primary")};
    static inline const QString renderer_MainHomeScreenLoyaltyRenderer_label{
        QStringLiteral("renderer.MainHomeScreenLoyaltyRenderer.label")};
    static inline const QString popup_NotificationLoyaltyPopup_loyalty{
        QStringLiteral("popup.NotificationLoyaltyPopup.loyalty")};
};

/// The style name of a stacked screen and its header.
class ScreenStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString navbar_pr_c MEMBER navbar_pr_c CONSTANT)

public:
    using QObject::QObject;

    // Here the underscores belong to the style name itself; none of them stands for a dot or a
    // hyphen.
    static inline const QString navbar_pr_c{QStringLiteral("navbar_pr_c")};
};

/// The names of the plain skins, each equal to its row in the plain-skin table.
class QuadStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString sep MEMBER sep CONSTANT)
    Q_PROPERTY(QString sep_primary MEMBER sep_primary CONSTANT)
    Q_PROPERTY(QString SimpleModifiers MEMBER SimpleModifiers CONSTANT)
    Q_PROPERTY(QString RatingBar_gray MEMBER RatingBar_gray CONSTANT)
    Q_PROPERTY(QString RatingBar_primary MEMBER RatingBar_primary CONSTANT)
    Q_PROPERTY(QString drawer_bg MEMBER drawer_bg CONSTANT)
    Q_PROPERTY(QString drawer_bg_selected MEMBER drawer_bg_selected CONSTANT)
    Q_PROPERTY(QString footer_bg MEMBER footer_bg CONSTANT)
    Q_PROPERTY(QString menu_category_bg MEMBER menu_category_bg CONSTANT)
    Q_PROPERTY(QString menu_product_bg MEMBER menu_product_bg CONSTANT)
    Q_PROPERTY(QString popup_bg MEMBER popup_bg CONSTANT)
    Q_PROPERTY(QString popup_bg_modifiers MEMBER popup_bg_modifiers CONSTANT)
    Q_PROPERTY(QString renderer_spinner_bg MEMBER renderer_spinner_bg CONSTANT)
    Q_PROPERTY(QString renderer_spinner_bg_disabled MEMBER renderer_spinner_bg_disabled CONSTANT)
    Q_PROPERTY(QString screen_bg MEMBER screen_bg CONSTANT)
    Q_PROPERTY(
        QString renderer_MainLoyaltyScreenInfoRenderer_bg MEMBER renderer_MainLoyaltyScreenInfoRenderer_bg CONSTANT)

public:
    using QObject::QObject;

    // For `AppTheme::getQuad`, which with a style name takes the tint and the opacity from the row
    // and not from its `color` and `alpha` arguments. A view that wants a colour of its own must
    // pass an empty name.
    static inline const QString sep{QStringLiteral("sep")};
    // The key has a hyphen, while the similar "RatingBar.primary" has a dot.
    static inline const QString sep_primary{QStringLiteral("sep-primary")};
    // Has neither dot nor hyphen, so name and key are alike, and the capitals have to be kept in
    // both.
    static inline const QString SimpleModifiers{QStringLiteral("SimpleModifiers")};
    static inline const QString RatingBar_gray{QStringLiteral("RatingBar.gray")};
    static inline const QString RatingBar_primary{QStringLiteral("RatingBar.primary")};
    static inline const QString drawer_bg{QStringLiteral("drawer.bg")};
    // A skin has no states: `SkinLook` carries one texture and one tint, unlike `ControlStyle`. A
    // selected entry therefore needs a second name, and the view has to ask for the other skin
    // when the selection changes.
    static inline const QString drawer_bg_selected{QStringLiteral("drawer.bg.selected")};
    static inline const QString footer_bg{QStringLiteral("footer.bg")};
    static inline const QString menu_category_bg{QStringLiteral("menu.category.bg")};
    static inline const QString menu_product_bg{QStringLiteral("menu.product.bg")};
    // May be given to `AppTheme::getShadow` as well, which takes just the opacity of the row, so
    // that a card and its shadow are equally opaque.
    static inline const QString popup_bg{QStringLiteral("popup.bg")};
    static inline const QString popup_bg_modifiers{QStringLiteral("popup.bg.modifiers")};
    static inline const QString renderer_spinner_bg{QStringLiteral("renderer.spinner.bg")};
    // The disabled look is a name to be chosen by the view, for the same reason as with
    // `drawer_bg_selected`.
    static inline const QString renderer_spinner_bg_disabled{QStringLiteral("renderer.spinner.bg.disabled")};
    static inline const QString screen_bg{QStringLiteral("screen.bg")};
    static inline const QString renderer_MainLoyaltyScreenInfoRenderer_bg{
        QStringLiteral("renderer.MainLoyaltyScreenInfoRenderer.bg")};
};

/// Gathers the holders of style names, the nine-slice grids and the sizes.
class Styles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ButtonStyles *button READ button CONSTANT)
    Q_PROPERTY(LabelStyles *label READ label CONSTANT)
    Q_PROPERTY(ScreenStyles *screen READ screen CONSTANT)
    Q_PROPERTY(InputStyles *input READ input CONSTANT)
    Q_PROPERTY(ScaleGrids *scalegrids READ scalegrids CONSTANT)
    Q_PROPERTY(Sizes *sizes READ sizes CONSTANT)

public:
    // Creates one object of each part with this one as parent, so they live as long as it does. As
    // the parts are QML singletons too, QML may hold a second object of the same class; for the
    // names, grids and fixed sizes that makes no difference, because the values are static.
    explicit Styles(QObject *parent = nullptr);

    // The six getters hand out pointers that stay the same for the life of this object, as
    // `CONSTANT` promises to bindings. The parent keeps ownership: a caller must not delete a
    // part, and the QML engine does not collect an object that has a parent.
    ButtonStyles *button() const { return m_button; }
    LabelStyles *label() const { return m_label; }
    ScreenStyles *screen() const { return m_screen; }
    InputStyles *input() const { return m_input; }
    // For views that read a grid from its property; C++ code that knows only the texture can call
    // the static `ScaleGrids::ofTexture` and needs no object.
    ScaleGrids *scalegrids() const { return m_scalegrids; }
    // The pointer is constant, but some values behind it are not: `bottom`, `statusbar` and
    // `header` follow the safe-area insets, and bindings to them are renewed by `insetsChanged`.
    Sizes *sizes() const { return m_sizes; }

private:
    // Raw pointers that need no `delete`, since `QObject` parenthood frees them. The constructor
    // sets them in the order of declaration, and no part is handed another one.
    ButtonStyles *m_button;
    LabelStyles *m_label;
    ScreenStyles *m_screen;
    InputStyles *m_input;
    ScaleGrids *m_scalegrids;
    // Building this part calls `ApplicationExtension::shared()` and connects to its signal, so
    // making a `Styles` object reaches the platform layer. Each `Sizes` object has a connection of
    // its own, which Qt drops when the object is destroyed.
    Sizes *m_sizes;
};
