/*
 * Builds the rows of the news list and keeps their countdown texts current. The first fill makes a
 * title and a picture for each item; later calls only have the rows work out their countdowns
 * again. Both ways end in `addCountdown`, so a fresh row and a refreshed one follow the same
 * rules.
 */
#include "features/news/MainNewsDp.h"

#include "core/AppManager.h"
#include "core/Countdown.h"
#include "core/LocalesManager.h"
#include "domain/catalogue/DataManager.h"
#include "features/tiles/Tiles.h"
#include "ui/theme/AppColors.h"

namespace {

/// The order of `news_status` in the palette.
enum Status { BeforeStart, Running, Ended };

// An end that is half a year away is nothing to count down to.
constexpr qint64 kLongestCountdownSeconds = 15'768'000;

void addCountdown(NewsRow &row)
{
    // Cleared first because some paths below set nothing: an item without dates must not keep an
    // old text.
    row.countdown.clear();
    row.countdownColor = QColor();
    const auto show = [&row](Status status, const QString &key, qint64 seconds) {
        row.countdown = translate(key) + (seconds > 0 ? countdownText(seconds) : QString());
        row.countdownColor = AppColors::news_status[status];
    };
    const QDateTime now = AppManager::shared().now();
    if (row.start && now < *row.start) {
        show(BeforeStart, "RENDERER_NEWS_TITLE_TIME_BEFORE", now.secsTo(*row.start));
    } else if (row.end) {
        // With 15'768'000 seconds or more to go nothing is shown; at 15'767'999 the countdown
        // appears.
        const qint64 seconds = now.secsTo(*row.end);
        if (seconds <= 0)
            show(Ended, "RENDERER_NEWS_TITLE_TIME_ENDED", 0);
        else if (seconds < kLongestCountdownSeconds)
            show(Running, "RENDERER_NEWS_TITLE_TIME_PROGRESS", seconds);
    }
}

} // namespace

void MainNewsDp::update(RowModel &list)
{
    // Without news the list stays empty, so each call tries to build it again until there are
    // items.
    if (list.count() > 0) {
        list.updateData();
        return;
    }
    Rows rows;
    for (const MNews &news : DataManager::shared().news().items()) {
        rows.append(TitleRow{translate(news.name)});
        NewsRow picture = rowOf(news);
        picture.isMeassure = true;
        Row row(picture);
        // Either date is enough for the timed type, even while the countdown is empty: a refresh
        // changes the row's text, never its type.
        if (news.dateStartDate || news.dateEndDate)
            row.type = QString::fromLatin1(NewsRow::kTimedType);
        rows.append(row);
    }
    list.setRows(rows);
}

void NewsRow::updateData()
{
    addCountdown(*this);
}

NewsRow MainNewsDp::rowOf(const MNews &news)
{
    NewsRow row{
        .id = news.id,
        .place = news.place,
        .name = translate(news.name),
        .picture = news.previewImage.source,
        .heightRatio = news.previewImage.heightRatio(Tiles::kBannerHeightRatio),
        .start = news.dateStartDate,
        .end = news.dateEndDate,
    };
    addCountdown(row);
    return row;
}
