/*
 * Builds the contacts list, point by point: the contact rows that have something to show, then the
 * info blocks, then a gap. The helpers turn a point's record and its opening hours into texts
 * ready for display, and `update` hands all rows to the list in one call.
 */
#include "features/contacts/MainAboutDp.h"

#include "core/Json.h"
#include "core/LocalesManager.h"
#include "domain/place/Place.h"
#include "domain/place/PointsWorktime.h"
#include "features/contacts/AboutRows.h"
#include "features/contacts/MainAboutGalleryDp.h"
#include "features/contacts/MainAboutLinksDp.h"
#include "features/tiles/InfoBlocks.h"

#include <QLocale>

namespace {

const QString kClosed = QStringLiteral("worktime_closed");

QString daysText(const QString &title)
{
    // Each day is translated by itself and the separator put back: "mon-fri" is split into "mon"
    // and "fri". A single day has no separator and passes through as a list of one.
    const QChar separator = title.contains(u'-') ? u'-' : u',';
    QStringList days = title.split(separator);
    for (QString &day : days)
        day = translate(day);
    return days.join(separator);
}

/// A degree of 0 is a place on the map like any other.
QString coordinateOf(const QJsonValue &degrees)
{
    // The format 'f' avoids an exponent: 0.00001 stays "0.00001" and does not become "1e-05".
    return degrees.isDouble() ? QString::number(degrees.toDouble(), 'f', QLocale::FloatingPointShortest)
                              : Json::text(degrees);
}

AboutWorkRow hoursOf(const MPoint &point)
{
    const QList<WorktimeRow> groups = PointsWorktime::shared().items().value(point.id).worktime;
    // Only a single group that is round the clock or closed makes a badge; a single group with
    // ordinary hours still becomes a line.
    if (groups.size() == 1 && (groups[0].is24per7 || groups[0].isClosed))
        return {.badge = translate(groups[0].text), .isClosed = groups[0].isClosed};

    QStringList days;
    QStringList times;
    // Both lists grow together, so line n of the days belongs to line n of the times. Without
    // groups both texts are empty.
    for (const WorktimeRow &group : groups) {
        days.append(daysText(group.title));
        times.append(group.text == kClosed ? translate(kClosed) : group.text);
    }
    return {.days = days.join(u'\n'), .times = times.join(u'\n')};
}

Rows contactRows(const MPoint &point)
{
    Rows rows;
    if (const QString name = translate(point.name); !name.isEmpty())
        rows.append(AboutTitleRow{name});
    if (const QString address = translate(point.address); !address.isEmpty()) {
        rows.append(AboutButtonRow{address, "about-address", Operations::ADDRESS,
                                   coordinateOf(point.record[u"latitude"]), coordinateOf(point.record[u"longitude"]),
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

void MainAboutDp::update(RowModel &list)
{
    // Fills the list only once; while it holds rows, later calls change nothing.
    if (list.count() > 0)
        return;
    Rows rows;
    for (const MPoint &point : Place::points()) {
        rows += contactRows(point);
        rows += InfoBlocks::rows(point.info, point.id, "MainAboutInfoRenderer");
        rows.append(AboutSepRow{});
    }
    list.setRows(rows);
}
