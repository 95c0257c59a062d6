#include "features/contacts/MainAboutDp.h"

#include "core/LocalesManager.h"
#include "domain/place/Place.h"
#include "domain/place/PointsWorktime.h"
#include "features/contacts/AboutRows.h"
#include "features/contacts/MainAboutGalleryDp.h"
#include "features/contacts/MainAboutLinksDp.h"
#include "features/tiles/InfoBlocks.h"

namespace {

QString daysText(const QString &title)
{
    const QChar separator = title.contains(u'-') ? u'-' : u',';
    QStringList days = title.split(separator);
    for (QString &day : days)
        day = translate(day);
    return days.join(separator);
}

AboutWorkRow hoursOf(const MPoint &point)
{
    const QList<WorktimeRow> groups = PointsWorktime::shared().items().value(point.id).worktime;
    if (groups.size() == 1 && (groups[0].is24per7 || groups[0].isClosed))
        return {.badge = translate(groups[0].text), .isClosed = groups[0].isClosed};

    QStringList days;
    QStringList times;
    for (const WorktimeRow &group : groups) {
        days.append(daysText(group.title));
        times.append(translateOrKeep(group.text));
    }
    return {.days = days.join(u'\n'), .times = times.join(u'\n')};
}

Rows contactRows(const MPoint &point)
{
    Rows rows;
    if (const QString name = translate(point.name); !name.isEmpty())
        rows.append(AboutTitleRow{name});
    if (const QString address = translate(point.address); !address.isEmpty()) {
        rows.append(AboutButtonRow{address, "about-address", Operations::ADDRESS, point.latitude, point.longitude,
                                   point.googleId});
    }
    if (!point.phone.isEmpty())
        rows.append(AboutButtonRow{point.phone, "about-phone", Operations::CALL});
    if (const QVariantList links = MainAboutLinksDp::links(point); !links.isEmpty())
        rows.append(AboutLinksRow{links});
    if (!point.worktime.isEmpty())
        rows.append(hoursOf(point));
    if (!point.gallery.isEmpty())
        rows.append(MainAboutGalleryDp::row(point));
    return rows;
}

} // namespace

Rows MainAboutDp::rows(const InfoBlocks &infoBlocks)
{
    Rows rows;
    for (const MPoint &point : Place::points()) {
        rows += contactRows(point);
        rows += infoBlocks.rows(point.info, point.id, "MainAboutInfoRenderer");
        rows.append(AboutSepRow{});
    }
    return rows;
}
