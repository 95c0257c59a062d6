/*
 * Turns a product and the guest's choice into the texts, rows and list size of a choice sheet.
 * Rows carry positions and not records: a variant has its place among the variants, a modifier its
 * node and child, so that a tap can be led back to what it stands for. The results are computed
 * from the arguments and the shared managers, and the product itself is not changed.
 */
#include "features/choices/ChoiceDp.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "domain/catalogue/ImagesManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "domain/catalogue/SettingsManager.h"
#include "features/choices/ChoiceRows.h"
#include "features/choices/ProductChoice.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// Height that is counted on top of the rows when the sheet is measured.
constexpr int kCountedFooter = 50;
// The largest part of the stage's height that list and footer may take together.
constexpr double kSheetShare = 0.85;

/// "Margherita/30 cm" is the dish "Margherita" in the variant "30 cm". A name that does not split stands for both.
struct SplitName {
    QString dish;
    QString variant;
};

// With the splitter "/", "Margherita/30 cm" is cut at 10: the first 10 characters are the dish,
// and the variant starts at 11. Only the first splitter cuts, so "A/B/C" gives "A" and "B/C".
SplitName splitName(const MProduct &product)
{
    const SettingsManager &settings = SettingsManager::shared();
    const QString &splitter = settings.multipleSplitter;
    const QString name = translate(product.name);
    // An empty splitter has to be ruled out, because indexOf would find it at 0 and leave the dish
    // without a name.
    const qsizetype at = settings.isEnabledMultiple && !splitter.isEmpty() ? name.indexOf(splitter) : -1;
    if (at < 0)
        return {name, name};
    return {name.first(at), name.sliced(at + splitter.size())};
}

QString priceText(double price)
{
    return CurrenciesManager::shared().getPriceString(price);
}

// A group "Sauces" with amount 1 of at most 3 reads "SAUCES (1/3)". The numbers are filled into
// the suffix alone, so a percent sign in the name does no harm.
ModifierGroupRow groupRow(const MModifier &group)
{
    return {modifierName(group).toUpper() + QString(" (%1/%2)").arg(group.amount).arg(group.maxAmount)};
}

// A free modifier shows no price. The stepper is left out for a radio choice and where the maximum
// is exactly 1.
Row modifierRow(const MModifier &modifier, bool isRadio, int node, int child)
{
    // The modifier's own price is the one that is charged: the same sauce may be free in one group only.
    const ModifierRow record{.name = modifierName(modifier),
                             .priceText = modifier.price == 0 ? QString() : priceText(modifier.price),
                             .amount = modifier.amount,
                             .hasStepper = !isRadio && modifier.maxAmount != 1,
                             .node = node,
                             .child = child};
    Row row(record, QString::number(modifier.id));
    if (isRadio)
        row.type = ModifierRow::kRadioType;
    return row;
}

} // namespace

// Only a product with variants has its name cut; another keeps a splitter that happens to be in
// its name.
QString ChoiceDp::title(const MProduct &product)
{
    return product.hasMultiple ? splitName(product).dish : translate(product.name);
}

// The filter runs on the translated text, not on the key.
QString ChoiceDp::description(const MProduct &product)
{
    return translate(product.description).remove(Config::menuProductDescriptionStringFilter());
}

Row ChoiceDp::sheetTitleRow(const char *renderer, const QString &name)
{
    Row row(ProductTitleRow{name});
    row.type = renderer;
    return row;
}

ProductImageRow ChoiceDp::imageRow(const MProduct &product)
{
    const MImage standard = ImagesManager::shared().getItem(product.standard);
    const QString preview = ImagesManager::shared().getItem(product.preview).source;
    // The large picture's size is given even when the row stays without pictures.
    ProductImageRow row{.standardWidth = standard.width, .standardHeight = standard.height};
    // The small picture only stands in for the large one, so without either of them the row stays empty.
    if (!preview.isEmpty() && !standard.source.isEmpty()) {
        row.preview = preview;
        row.standard = standard.source;
    }
    return row;
}

Rows ChoiceDp::variantRows(const ProductChoice &choice)
{
    // Without variants the heading is left out as well.
    if (choice.variants().isEmpty())
        return {};
    Rows rows{MultipleTextRow{}};
    // The position counts variants, not rows: the heading is row 0, so the variant at position 0
    // is row 1.
    for (int position = 0; const MProduct &variant : choice.variants()) {
        rows.append(MultipleSelectRow{.name = splitName(variant).variant,
                                      .priceText = priceText(variant.price),
                                      .isSelected = position == choice.variantPosition(),
                                      .position = position});
        ++position;
    }
    return rows;
}

// Node is the index in the product's modifiers and child the index within a group, or -1 outside
// one. A lone modifier followed by a group of two gives four rows: (0, -1), the group's heading,
// (1, 0) and (1, 1).
Rows ChoiceDp::modifierRows(const MProduct &selected)
{
    Rows rows;
    for (int node = 0; node < selected.modifiers.size(); ++node) {
        const MModifier &modifier = selected.modifiers[node];
        if (!modifier.isGroup()) {
            rows.append(modifierRow(modifier, false, node, -1));
            continue;
        }
        rows.append({groupRow(modifier), QString::number(modifier.id)});
        for (int child = 0; child < modifier.children.size(); ++child)
            rows.append(modifierRow(modifier.children[child], modifier.isSingleChoice(), node, child));
    }
    return rows;
}

// Amounts and names are parallel lists, and an index means the same value in both.
ProductValuesRow ChoiceDp::valuesRow(const MProduct &product)
{
    const std::pair<double, const char *> columns[] = {
        {product.weight, "product_value_weight"},   {product.energy, "product_value_energy"},
        {product.fibers, "product_value_proteins"}, {product.fats, "product_value_fats"},
        {product.carbs, "product_value_carbs"},
    };
    ProductValuesRow row;
    for (const auto &[amount, key] : columns) {
        // The shortest form drops needless zeros: 12.5 stays "12.5" and 30 becomes "30".
        row.amounts.append(QString::number(amount, 'f', QLocale::FloatingPointShortest));
        row.names.append(translate(key));
    }
    return row;
}

ProductAddRow ChoiceDp::addRow(const MProduct &selected)
{
    // Variants, modifiers or a complicated product can move the price, so a single old price is
    // shown only where none of them applies.
    const bool hasOnePrice = !selected.hasModifiers && !selected.hasMultiple && !selected.isComplicated;
    return {.priceText = priceText(ProductsManager::getProductPrice(selected)),
            .oldPriceText = hasOnePrice && selected.oldPrice > 0 ? priceText(selected.oldPrice) : QString()};
}

// On a stage of 1000 the room is 850. Rows of 700 need 750 with the footer and keep their height;
// rows of 820 need 870, so the list gets 800 and scrolls. Rows of exactly 800 still fit.
ListSize ChoiceDp::listSize(int counted, double stageHeight)
{
    const double room = kSheetShare * stageHeight;
    if (counted + kCountedFooter > room)
        return {.height = static_cast<int>(room - kCountedFooter), .scrolls = true};
    return {.height = counted};
}
