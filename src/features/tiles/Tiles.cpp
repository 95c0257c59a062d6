/*
 * Builds list rows as plain values from menu sections, images and the loyalty total. `categories`
 * looks up each id, has `tileOf` make a tile of it, and then lays the tiles out singly or in
 * pairs, as the configured image type says.
 */
#include "features/tiles/Tiles.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "domain/account/LoyaltyManager.h"
#include "domain/catalogue/DataManager.h"

namespace {

CategoryRow tileOf(const MCategory &section)
{
    const QString picture = StringFormatter::replaceFirst(Config::category_image_url(), Config::pattern_id,
                                                          QString::number(section.mediaId));
    // A section whose `mediaId` is 0 gets an empty picture instead of an address made with that
    // id. An aspect ratio of 2 gives a `heightRatio` of 0.5.
    return {
        .id = section.id,
        .name = translate(section.name),
        .showsName = !Config::category_hide_title(),
        .picture = section.mediaId ? picture : QString(),
        .heightRatio = 1 / Config::category_image_aspect_ratio(),
    };
}

} // namespace

BannerRow Tiles::banner(const QString &name, const MImage &image, Operations::Operation operation)
{
    return {name, image.source, image.heightRatio(kBannerHeightRatio), operation};
}

QString Tiles::balanceText()
{
    return CurrenciesManager::shared().getPriceStringWithout(LoyaltyManager::shared().total());
}

// The row holds a copy of the text, so a changed balance shows only after this has run again.
void BalanceRow::updateData()
{
    balanceText = Tiles::balanceText();
}

Rows Tiles::categories(const QList<int> &ids)
{
    QList<CategoryRow> tiles;
    for (const int id : ids)
        tiles.append(tileOf(DataManager::shared().categories().getItem(id)));
    if (Config::category_image_type() == Config::category_image_type_vertical)
        return {tiles.cbegin(), tiles.cend()};

    Rows rows;
    // With three tiles, `i` takes 0 and 2. In the last row `value(3)` gives a default tile and
    // `hasSecond` is false, where `tiles[3]` would read past the end.
    for (qsizetype i = 0; i < tiles.size(); i += 2)
        rows.append(CategoryPairRow{tiles[i], tiles.value(i + 1), i + 1 < tiles.size()});
    return rows;
}
