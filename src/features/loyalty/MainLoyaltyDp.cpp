/*
 * Builds the whole loyalty list in one go from the place, the loyalty store and the balance text.
 * Each helper turns one store into rows, and `section` puts a title over them. The tile ids decide
 * both the label of a tile and whether a tap on it counts as an invitation.
 */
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
        const QString key = MainLoyaltyDp::actionKey(tile.id);
        // A price of 0 or less gives "", which hides the strip. Otherwise up to 12 significant
        // digits are written without trailing zeros, so 50 gives "50".
        tiles.append({tile.id, key.isEmpty() ? QString() : translate(key), tile.source,
                      tile.price > 0 ? QString::number(tile.price, 'g', 12) : QString()});
    }
    Rows rows;
    // Three tiles give two rows: tiles 0 and 1, then tile 2 with an empty partner and `hasSecond`
    // false. `value` returns a default tile past the end, where `[]` must not be used.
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
    // A section without rows loses its title too. The title row has its translation key as row
    // key.
    return rows.isEmpty() ? rows : Rows{Row(TitleRow{translate(titleKey)}, titleKey)} + rows;
}

} // namespace

bool MainLoyaltyDp::isInvitation(const QString &tileId)
{
    return tileId == Config::loyaltyPresentInvite || tileId == Config::loyaltyPresentFriendFirstBuy ||
           tileId == Config::loyaltyPresentShareFriends;
}

QString MainLoyaltyDp::actionKey(const QString &tileId)
{
    if (tileId == Config::loyaltyPresentBirthday)
        return "SCREEN_MAIN_LOYALTY_PRESENTS_BUTTON_BIRTHDAY";
    // Stands before the general case, because `isInvitation` also holds for this id and would give
    // it the invite label.
    if (tileId == Config::loyaltyPresentShareFriends)
        return "SCREEN_MAIN_LOYALTY_PRESENTS_BUTTON_SHARE";
    return isInvitation(tileId) ? "SCREEN_MAIN_LOYALTY_PRESENTS_BUTTON_INVITE" : QString();
}

void MainLoyaltyDp::update(RowModel &list)
{
    // The balance card is put in unconditionally, so one fill is enough to make this hold, even
    // when all sections are empty.
    if (list.count() > 0)
        return;
    list.setRows(Rows{BalanceCardRow{Tiles::balanceText()}} +
                 section("fragment_main_loyalty_share_title", shareRows()) +
                 section("fragment_main_loyalty_info_title", InfoBlocks::rows(Place::loyaltyInfo())) +
                 section("FRAGMENT_MAIN_LOYALTY_HISTORY_TITLE", historyRows()));
}
