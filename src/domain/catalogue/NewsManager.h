#pragma once

#include "core/MImage.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>

#include <optional>

/// A news item. Its start and end are each held as wire text, as a date, and in milliseconds (0 for none).
struct MNews {
    static inline const QString kNoDate = QStringLiteral("0000-00-00 00:00:00");

    int id = 0;
    QString name;
    QString dateStart = kNoDate;
    std::optional<QDateTime> dateStartDate;
    qint64 dateStartValue = 0;
    QString dateEnd = kNoDate;
    std::optional<QDateTime> dateEndDate;
    qint64 dateEndValue = 0;
    QString description;
    /// The products shown on its page.
    QList<int> elementsAsArray;
    int preview = 0;
    MImage previewImage;
    bool showOnRoot = false;
    int standard = 0;
    MImage standardImage;
    /// Its place among the news held, which tells apart two items that share an id (or have none).
    int place = -1;

    static MNews fromJson(const QJsonObject &record);

    void setStart(const QDateTime &start);
    void setEnd(const QDateTime &end);
};

/// The news that were current when the account data was set.
class NewsManager {
public:
    static NewsManager &shared();

    /// Takes the pictures from the image store, which has to be filled first.
    void add(const QJsonValue &list);

    const QList<MNews> &items() const { return m_items; }
    const QHash<int, MNews> &itemsObject() const { return m_index; }
    MNews getNewsById(int id) const { return m_index.value(id); }
    MNews getNewsAt(int place) const { return m_items.value(place); }
    /// The items of the home tab's banner.
    QList<MNews> getNewsForRoot() const;

private:
    QList<MNews> m_items;
    QHash<int, MNews> m_index;
};
