/*
 * Builds the home tab from the entries of `Place::mainContent`: the id of an entry decides whether
 * it becomes menu tiles, news or a banner, and a title goes before each section that is not empty.
 * `update` does this only for an empty list, and starts the news banner at turn 0; `newsBanner`
 * makes the banner for any later turn.
 */
#include "features/home/MainHomeDp.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "domain/account/AuthManager.h"
#include "domain/catalogue/DataManager.h"
#include "domain/place/Place.h"
#include "features/home/HomeRows.h"
#include "features/news/MainNewsDp.h"
#include "features/tiles/Tiles.h"

namespace {

Rows menuRows()
{
    Rows rows;
    for (const Row &tiles : Tiles::categories(DataManager::shared().categories().root()))
        rows << tiles << SpacerRow{};
    return rows;
}

Rows newsRows(const QList<MNews> &news)
{
    const std::optional<Row> banner = MainHomeDp::newsBanner(news, 0);
    return banner ? Rows{*banner} : Rows{};
}

Rows bannerRows(const MMainContent &entry)
{
    const auto banner = [&entry](Operations::Operation operation) {
        BannerRow row =
            Tiles::banner(translate(entry.title), DataManager::shared().images().getItem(entry.standard), operation);
        row.link = translate(entry.string_param);
        return row;
    };
    // A guest who is not signed in gets only the login banner; once they are, that entry has no
    // case below and yields nothing.
    if (!AuthManager::shared().isAuthed())
        return entry.id == Config::content_main_auth ? Rows{banner(Operations::LOGIN)} : Rows{};

    if (entry.id == Config::content_main_birthday)
        return {banner(Operations::BIRTHDAY)};
    // Either id leads to the same row, which adds the balance to the banner.
    if (entry.id == Config::content_main_external_loyalties || entry.id == Config::content_main_my_loyalties)
        return {BalanceRow{banner(Operations::BONUS), Tiles::balanceText()}};
    if (entry.id == Config::content_main_presents)
        return {banner(Operations::PRESENTS)};
    if (entry.id == Config::content_main_whatsapp)
        return {banner(Operations::WHATSAPP)};
    return {};
}

Rows sectionRows(const MMainContent &entry, const QList<MNews> &news)
{
    if (entry.id == Config::content_main_menu)
        return menuRows();
    if (entry.id == Config::content_main_news)
        return newsRows(news);
    return bannerRows(entry);
}

} // namespace

void NewsBannerRow::updateData()
{
    even.updateData();
    odd.updateData();
}

void MainHomeDp::update(RowModel &list, const QList<MNews> &news)
{
    // Rows that exist are only refreshed, so `news` and the place's content are not read again.
    if (list.count() > 0) {
        list.updateData();
        return;
    }
    Rows rows;
    for (const MMainContent &entry : Place::mainContent()) {
        if (const Rows section = sectionRows(entry, news); !section.isEmpty())
            rows << Row(TitleRow{translate(entry.title)}, entry.id) << section;
    }
    list.setRows(rows);
}

QList<MNews> MainHomeDp::news()
{
    return DataManager::shared().news().getNewsForRoot();
}

std::optional<Row> MainHomeDp::newsBanner(const QList<MNews> &news, int turn)
{
    if (news.isEmpty())
        return std::nullopt;
    // A single item fills both slides, and fixing the turn makes the banner the same whatever turn
    // is asked for.
    if (news.size() == 1)
        turn = 0;

    // The turn may run past the end of the list, since the modulo wraps it. With three items, turn
    // 4 shows item 1, fades item 0 and names the picture of item 2.
    const auto slide = [&news](int at) { return MainNewsDp::rowOf(news[at % news.size()]); };
    const NewsRow shown = slide(turn);
    // Turn 0 has no predecessor, so the hidden slide takes item 1.
    const NewsRow fading = slide(turn == 0 ? 1 : turn - 1);
    const bool isOdd = turn % 2 == 1;
    // The slides swap roles at each turn, so the one just shown keeps its item while it fades:
    // item 1 is in `odd` at turn 1 and still there at turn 2. The ratio comes from the first item
    // at every turn, which keeps the height steady.
    return Row(NewsBannerRow{isOdd ? fading : shown, isOdd ? shown : fading, isOdd, slide(0).heightRatio,
                             slide(turn + 1).picture},
               kNewsBanner);
}
