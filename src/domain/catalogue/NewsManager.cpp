#include "domain/catalogue/NewsManager.h"

#include "core/AppManager.h"
#include "core/DateTime.h"
#include "core/Json.h"
#include "domain/catalogue/ImagesManager.h"

namespace {
constexpr std::chrono::milliseconds kDefaultLifetime = std::chrono::days(30);

bool isShownOnRoot(const QJsonObject &record)
{
    const QJsonValue flag = record[u"showOnRoot"];
    if ((flag.isBool() || flag.isDouble() || flag.isString()) && Json::isTrue(flag))
        return true;
    return Json::text(record[u"showOnMainPage"]) == u"Y";
}
} // namespace

MNews MNews::fromJson(const QJsonObject &record)
{
    MNews news{
        .id = Json::integer(record[u"id"]),
        .name = Json::text(record[u"name"]),
        .description = Json::text(record[u"description"]),
        .elementsAsArray = Json::ids(record[u"elementsAsArray"]),
        .preview = Json::integer(record[u"preview"]),
        .showOnRoot = isShownOnRoot(record),
        .standard = Json::integer(record[u"standard"]),
    };
    // The texts stand as they came; only the derived fields are read from them.
    const QString start = Json::text(record[u"dateStart"], kNoDate);
    const QString end = Json::text(record[u"dateEnd"], kNoDate);
    if (const auto date = DateTime::getDateFromUtcTimestamp(start))
        news.setStart(*date);
    if (const auto date = DateTime::getDateFromUtcTimestamp(end))
        news.setEnd(*date);
    news.dateStart = start;
    news.dateEnd = end;
    return news;
}

void MNews::setStart(const QDateTime &start)
{
    dateStart = DateTime::getUtcTimestampFromDate(start);
    dateStartDate = start;
    dateStartValue = start.toMSecsSinceEpoch();
}

void MNews::setEnd(const QDateTime &end)
{
    dateEnd = DateTime::getUtcTimestampFromDate(end);
    dateEndDate = end;
    dateEndValue = end.toMSecsSinceEpoch();
}

NewsManager &NewsManager::shared()
{
    static NewsManager instance;
    return instance;
}

void NewsManager::add(const QJsonValue &list)
{
    m_items.clear();
    m_index.clear();
    const QDateTime now = AppManager::shared().now();
    for (MNews &news : Json::records<MNews>(list)) {
        if (news.dateEndDate && now > *news.dateEndDate)
            continue;
        // The countdown needs both ends.
        if (news.dateStartDate && !news.dateEndDate)
            news.setEnd(now.addMSecs(kDefaultLifetime.count()));
        if (news.dateEndDate && !news.dateStartDate)
            news.setStart(now);
        news.previewImage = ImagesManager::shared().getItem(news.preview);
        news.standardImage = ImagesManager::shared().getItem(news.standard);
        news.place = int(m_items.size());
        m_items.append(news);
        m_index.insert(news.id, news);
    }
}

QList<MNews> NewsManager::getNewsForRoot() const
{
    QList<MNews> news = m_items;
    news.removeIf([](const MNews &item) { return !item.showOnRoot; });
    return news;
}
