/*
 * Turns a style name into a `ControlStyle` and picks that style's texture, colour or text format
 * for the state a control is in. Small builder functions fill in what a family of controls shares,
 * and three tables, for buttons, checks and inputs, are made from them, each at its first lookup.
 * The caller gets a copy of its row from `styleRow`, then asks `textureFor`, `colorFor` and
 * `formatFor` as its state changes.
 */
#include "ui/theme/ControlStyle.h"

#include "ui/theme/AppColors.h"
#include "ui/theme/Sizes.h"
#include "ui/theme/StyleTable.h"

namespace {

using Styles = QHash<QString, ControlStyle>;

constexpr int kProductStepperSize = 36;
constexpr int kLabelRaise = 3;

StateTextures threeStates(const QString &stem)
{
    return {stem + "-up", stem + "-down", stem + "-disabled"};
}

// The order of the six names must follow the fields of `StateValues`, as they are set by position.
// `sixStates("check", "-icon")` starts with "check-up-icon" and ends with
// "check-selected-disabled-icon".
StateTextures sixStates(const QString &stem, const QString &ending = {})
{
    const auto texture = [&](const char *state) { return stem + '-' + state + ending; };
    return {texture("up"),          texture("down"),          texture("disabled"),
            texture("selected-up"), texture("selected-down"), texture("selected-disabled")};
}

// The height serves as the least width too, so that a short label does not make the button
// narrower than it is high.
ControlStyle labelled(const QString &format, const StateTextures &textures, int height, int padding)
{
    return {.textures = textures,
            .width = height,
            .height = height,
            .padding = padding,
            .labelRaise = kLabelRaise,
            .format = format};
}

ControlStyle square(const StateTextures &textures, int size, const QColor &iconTint = {}, int padding = 0)
{
    return {.textures = textures, .width = size, .height = size, .padding = padding, .iconTint = iconTint};
}

// Only two textures are given, so a held toggle keeps its picture, and a disabled one shows
// "button-toggle" even when selected.
ControlStyle toggle(const QString &format, const QString &selectedFormat)
{
    return {.textures = {.up = "button-toggle", .selected = "button-toggle-down"},
            .fadesOutEarly = true,
            .width = Sizes::button_df,
            .height = Sizes::button_df,
            .padding = 4,
            .topPadding = 8,
            .bottomPadding = 8,
            .labelRaise = kLabelRaise,
            .wraps = true,
            .format = format,
            .selectedFormat = selectedFormat};
}

// The selected format is derived from the name: "style-tabbar-top" gives
// "style-tabbar-top-selected", which must exist as a text format. That it is not empty also makes
// `isToggle` true.
ControlStyle tab(const QString &format, const QString &texture)
{
    return {.textures = {texture}, .height = Sizes::tabbar, .format = format, .selectedFormat = format + "-selected"};
}

ControlStyle appbarButton()
{
    return {.textures = {.down = "button-header-quiet-down"},
            .fadesOutEarly = true,
            .width = Sizes::appbar - 8,
            .height = Sizes::appbar,
            .padding = 8,
            .iconTint = AppColors::black};
}

// Leaves `selectedFormat` empty, so `isToggle` is false and the label keeps one format, though the
// textures do differ when selected.
ControlStyle check(const StateTextures &textures, const QString &format = {}, int labelRaise = kLabelRaise)
{
    return {.textures = textures, .fadesOutEarly = true, .labelRaise = labelRaise, .format = format};
}

// The prompt's format is the input's own name with "_ph" behind it: "input_df" gives
// "input_df_ph".
ControlStyle input(const QString &format, int height, int padding, int topPadding, int bottomPadding)
{
    return {.height = height,
            .padding = padding,
            .topPadding = topPadding,
            .bottomPadding = bottomPadding,
            .format = format,
            .promptFormat = format + "_ph"};
}

} // namespace

// Row keys must match the constants in `AppTheme` and `ButtonStyles` letter for letter, as the
// names are written out again here.
ControlStyle ControlStyle::ofButton(const QString &styleName)
{
    static const Styles styles{
        {"button_lg_pr", labelled("button_lg_pr", threeStates("button-primary"), Sizes::button_lg, 24)},
        {"style-button-primary", labelled("style-button-primary", threeStates("button-primary"), Sizes::button_df, 16)},
        {"style-button-quiet-gray",
         labelled("style-button-quiet-gray", {.down = "button-gray-quiet-down"}, Sizes::button_sm, 8)},
        {"style-button-quiet-primary",
         labelled("style-button-quiet-primary", {.down = "button-primary-quiet-down"}, Sizes::button_sm, 8)},
        {"style-button-product-add",
         labelled("style-button-product-add", {"button-product-add-up", "button-product-add-down"}, Sizes::button_lg,
                  20)},
        {"style-button-menu-add",
         labelled("style-button-menu-add", threeStates("button-menu-add"), Sizes::button_sm, 16)},
        {"style-button-appbar", appbarButton()},
        {"style-button-quiet", square({}, Sizes::button_sm)},
        {"style-button-stepper",
         square({.down = "button-primary-quiet-down"}, Sizes::button_df, AppColors::stepper, 4)},
        {"style-stepper-product-add", square(threeStates("product-stepper-add"), kProductStepperSize)},
        {"style-stepper-product-remove", square(threeStates("product-stepper-remove"), kProductStepperSize)},
        {"toggle", toggle("toggle", "toggle_selected")},
        {"style-button-toggle", toggle("style-button-toggle", "style-button-toggle-selected")},
        {"style-tabbar-top", tab("style-tabbar-top", "tab-up")},
        {"style-tabbar-bottom", tab("style-tabbar-bottom", "tab-bottom-up")},
    };
    return styleRow(styles, styleName, "button style");
}

ControlStyle ControlStyle::ofCheck(const QString &styleName)
{
    static const Styles styles{
        {"style-check", check(sixStates("check", "-icon"), "style-check", 0)},
        {"style-check-as-radio", check(sixStates("radio", "-icon"), "style-check-as-radio")},
        {"style-button-radio", check(sixStates("button-radio"))},
        {"style-button-check", check(sixStates("button-check"), "style-button-check")},
        {"style-button-check-no-text", check(sixStates("button-check"))},
    };
    return styleRow(styles, styleName, "check style");
}

ControlStyle ControlStyle::ofInput(const QString &styleName)
{
    static const Styles styles{
        {"area_df", input("area_df", Sizes::area, 10, 6, 6)},
        {"input_df", input("input_df", Sizes::input_df, 12, 0, 4)},
        {"input_lg", input("input_lg", Sizes::input_lg, 10, 0, 4)},
    };
    return styleRow(styles, styleName, "input style");
}

// Tries the states from the most specific to the plainest and gives the first that applies and has
// a value. For a selected, held control without `selectedDown`, `selected` wins over `down`, as it
// comes earlier. The reference points into this object, so it must not outlive it.
template <typename Value>
const Value &StateValues<Value>::at(bool enabled, bool down, bool selected) const
{
    // A fully transparent colour is still valid and so counts as set; only an invalid one falls
    // through to the next choice.
    const auto isSet = [](const Value &value) {
        if constexpr (std::is_same_v<Value, QColor>)
            return value.isValid();
        else
            return !value.isEmpty();
    };
    // A disabled control shows its disabled look, else its look at rest: the selected looks are those of an enabled
    // one.
    const std::pair<bool, const Value &> choices[] = {
        {!enabled && selected, selectedDisabled},
        {!enabled, disabled},
        {enabled && down && selected, selectedDown},
        {enabled && selected, this->selected},
        {enabled && down, this->down},
    };
    for (const auto &[applies, value] : choices) {
        if (applies && isSet(value))
            return value;
    }
    // May itself be empty or invalid, as for "style-button-quiet", which has no texture in any
    // state.
    return up;
}

QString ControlStyle::textureFor(bool enabled, bool down, bool selected) const
{
    return textures.at(enabled, down, selected);
}

QColor ControlStyle::colorFor(bool enabled, bool down, bool selected) const
{
    return colors.at(enabled, down, selected);
}

QString ControlStyle::formatFor(bool selected) const
{
    return selected && !selectedFormat.isEmpty() ? selectedFormat : format;
}
