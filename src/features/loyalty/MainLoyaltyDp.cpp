#include "features/loyalty/MainLoyaltyDp.h"

#include "core/Config.h"
#include "core/DateTime.h"
#include "core/LocalesManager.h"
#include "domain/account/LoyaltyManager.h"
#include "domain/place/Place.h"
#include "features/loyalty/LoyaltyRows.h"
#include "features/tiles/InfoBlocks.h"
#include "features/tiles/Tiles.h"

namespace {

Rows shareRows()
{
    QList<ShareTile> tiles;
    for (const MLoyaltyTile &tile : Place::loyaltyPresent()) {
        const bool isBirthday = tile.id == Config::loyaltyPresentBirthday;
        tiles.append({tile.id, QString::fromLatin1(isBirthday ? "Add your birthday" : "Invite a friend"), tile.source,
                      tile.price > 0 ? QString::number(tile.price, 'g', 12) : QString()});
    }
    Rows rows;
    for (qsizetype i = 0; i < tiles.size(); i += 2)
        rows.append(ShareRow{tiles[i], tiles.value(i + 1), i + 1 < tiles.size()});
    return rows;
}

Rows historyRows()
{
    Rows rows;
    for (const MLoyalty &entry : LoyaltyManager::shared().items()) {
        rows.append(TransactionRow{entry.title, DateTime::getStringWithFormat(entry.createdDate, "d MMMM yyyy, HH:mm"),
                                   entry.value, entry.operation != 0});
    }
    return rows;
}

Rows section(const QString &titleKey, const Rows &rows)
{
    return rows.isEmpty() ? rows : Rows{Row(TitleRow{translate(titleKey)}, titleKey)} + rows;
}

} // namespace

void MainLoyaltyDp::update(RowModel &list)
{
    if (list.count() > 0)
        return;
    list.setRows(Rows{BalanceCardRow{Tiles::balanceText()}} +
                 section("fragment_main_loyalty_share_title", shareRows()) +
                 section("fragment_main_loyalty_info_title", InfoBlocks::rows(Place::loyaltyInfo())) +
                 section("FRAGMENT_MAIN_LOYALTY_HISTORY_TITLE", historyRows()));
}
