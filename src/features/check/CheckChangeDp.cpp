/*
 * Builds the change row from the stored change, or from the text being typed.
 */
#include "features/check/CheckChangeDp.h"

#include "domain/catalogue/CurrenciesManager.h"
#include "domain/order/CurrentCheckManager.h"

// The store's first option stands for the input.
CheckChangeRow CheckChangeDp::row(const std::optional<QString> &typed)
{
    const CurrentCheckManager &check = CurrentCheckManager::shared();
    // Index 0 is the input and gives -1; index 3 gives 2, matching the presets once mid(1) has
    // dropped the first option.
    const int preset = typed ? -1 : check.getCurrentShortChangeIndex() - 1;
    return {
        .prompt = CurrenciesManager::shared().getPriceString0(0),
        .typed = typed.value_or(preset < 0 ? check.shortchange() : QString()),
        .presets = check.getShortChangeArray().mid(1),
        .selectedPreset = preset,
    };
}
