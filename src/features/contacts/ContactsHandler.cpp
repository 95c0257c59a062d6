/*
 * Maps the operation of a reported event to a link, a call, a mail or the gallery popup. The
 * address and phone operations read the row in `item`, the mail and web operations read the text
 * in `value`, and the gallery needs both.
 */
#include "features/contacts/ContactsHandler.h"

#include "core/Config.h"
#include "features/contacts/AboutRows.h"
#include "features/contacts/GalleryPopup.h"
#include "platform/DeviceManager.h"
#include "platform/LinkOpener.h"
#include "ui/popups/PopupLayer.h"

#include <QLocale>

namespace {

// Keeps a name from breaking the query: "Bar & Grill" becomes "Bar%20%26%20Grill", where a bare &
// would begin a new parameter. The result is pure ASCII, so reading it as Latin-1 loses nothing.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString degreesText(double degrees)
{
    return QString::number(degrees, 'f', QLocale::FloatingPointShortest);
}

QString mapsLink(const AboutButtonRow &address)
{
    const QString position = degreesText(address.latitude) + ',' + degreesText(address.longitude);
    if (DeviceManager::shared().isIos())
        return "https://" + Config::iosMapsHost() + "/?q=" + encoded(address.title) + "&sll=" + position + "&z=17&t=s";

    const QString search = "https://" + Config::webMapsHost() + "/maps/search/?api=1&query=" + position;
    return address.placeId.isEmpty() ? search : search + "&query_place_id=" + encoded(address.placeId);
}

void showOnMap(const AboutButtonRow &address)
{
    if (address.latitude != 0 && address.longitude != 0)
        LinkOpener::open(mapsLink(address));
}

} // namespace

void ContactsHandler::perform(const CustomEvent &event)
{
    switch (event.operation) {
    case Operations::ADDRESS:
        showOnMap(event.item.value<AboutButtonRow>());
        break;
    case Operations::CALL:
        // The phone row has no field for the number; its title is the number.
        LinkOpener::call(event.item.value<AboutButtonRow>().title);
        break;
    case Operations::EMAIL:
        LinkOpener::mail(event.value.toString());
        break;
    case Operations::SITE:
    case Operations::SOCIALS_VK:
    case Operations::SOCIALS_INSTAGRAM:
    case Operations::SOCIALS_FB:
    case Operations::SOCIALS_OK:
        LinkOpener::open(event.value.toString());
        break;
    case Operations::GALLERY:
        // Opens `pictures` and not `thumbnails`, which may be fewer; `value` is the page to start
        // on.
        PopupLayer::open<GalleryPopup>(event.item.value<AboutGalleryRow>().pictures, event.value.toInt());
        break;
    // Other operations are ignored.
    default:
        break;
    }
}
