/*
 * Receives a tap as an event and picks the action by its operation. The payload lies either in
 * `event.value`, such as an address or a tile's id, or in `event.item`, which must then hold the
 * row type that the case unpacks. The birthday question can be reached in two ways: directly by
 * BIRTHDAY, and by SHARE with the id of the birthday tile.
 */
#include "features/home/MainHandler.h"

#include "api/ApiRequests.h"
#include "core/Config.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "domain/account/AuthManager.h"
#include "domain/account/Birthday.h"
#include "domain/account/User.h"
#include "domain/catalogue/SettingsManager.h"
#include "features/contacts/AboutRows.h"
#include "features/contacts/GalleryPopup.h"
#include "features/home/MainScreen.h"
#include "features/loyalty/MainLoyaltyDp.h"
#include "features/tiles/TileRows.h"
#include "platform/DeviceManager.h"
#include "platform/LinkOpener.h"
#include "platform/ShareExtension.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/Toast.h"

namespace {

// Does nothing for a guest who is not signed in, and shows just a toast if a birthday is set, so
// one can be added here but not changed. The picker answers through the callback, and the profile
// is read only there, so it is the one current at the time of the answer.
void addBirthday()
{
    if (!AuthManager::shared().isAuthed())
        return;
    if (Birthday::isSet())
        return Toast::showToast(translate("toast_birthday_already_added"));
    Birthday::ask(BaseHandler::root().navigator().activeScreen(), [](const QString &birthday) {
        // The birthday reaches the store only with the server's reply; see saveProfile.
        ClientModel profile = User::client();
        profile.birthday = birthday;
        if (ApiRequests::saveProfile(profile))
            return;
        // The profile has never arrived. Without a word the Save would fail unseen, and without the profile every
        // later one would too; fetching it lets the next try succeed.
        Toast::showError("prc301");
        ApiRequests::getProfile();
    });
}

void shareInvitation()
{
    // Without a share sheet or an invitation address the tap ends here.
    const SettingsManager &settings = SettingsManager::shared();
    if (!ShareExtension::shared().isSupported() || settings.inviteUrl.isEmpty())
        return;
    QString text = translate(settings.inviteText);
    // Each pattern is replaced at its first occurrence only, so a second one of the same kind
    // would stay in the text. The client's id is filled in for two different patterns.
    text = StringFormatter::replaceFirst(text, Config::pattern_invitation_url, settings.inviteUrl);
    text = StringFormatter::replaceFirst(text, Config::pattern_client_id, User::client().id);
    ShareExtension::shared().share(StringFormatter::replaceFirst(text, Config::pattern_code, User::client().id));
}

/// A tile of the loyalty tab, named by its id.
void onShare(const QString &tileId)
{
    if (!AuthManager::shared().isAuthed())
        return;
    if (tileId == Config::loyaltyPresentBirthday)
        addBirthday();
    else if (MainLoyaltyDp::isInvitation(tileId))
        shareInvitation();
}

// Percent-encoding yields plain ASCII, so the Latin-1 conversion loses nothing: "a&b" becomes
// "a%26b".
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// Every part is encoded, since an "&" or "#" in an address or a coordinate would break the maps link.
QString mapsLink(const AboutButtonRow &address)
{
    // The comma is added after the encoding, so it stays a plain separator: 10.5 and 20.25 give
    // "10.5,20.25".
    const QString position = encoded(address.latitude) + ',' + encoded(address.longitude);
    if (DeviceManager::shared().isIos())
        return "https://" + Config::iosMapsHost() + "/?q=" + encoded(address.title) + "&sll=" + position + "&z=17&t=s";

    // The position is always part of the search; the place id is added only where the address has
    // one.
    const QString search = "https://" + Config::webMapsHost() + "/maps/search/?api=1&query=" + position;
    return address.placeId.isEmpty() ? search : search + "&query_place_id=" + encoded(address.placeId);
}

void showOnMap(const AboutButtonRow &address)
{
    // With either coordinate missing the tap has no effect, since the link is built around the
    // position.
    if (!address.latitude.isEmpty() && !address.longitude.isEmpty())
        LinkOpener::open(mapsLink(address));
}

} // namespace

void MainHandler::perform(const CustomEvent &event)
{
    switch (event.operation) {
    case Operations::BIRTHDAY:
        return addBirthday();
    case Operations::BONUS:
        // Nothing happens if the active screen is not a `MainScreen`, as there is no page to
        // switch.
        if (auto *screen = root().activeScreen<MainScreen>())
            screen->setPageIndex(MainScreen::page_loyalty);
        return;
    case Operations::CATEGORY:
        return root().openScreen(Screens::MENU, event.value);
    case Operations::LOGIN:
        // Removed before the login opens, so that a value left from earlier does not accompany a
        // login started from here.
        User::removeSettingByKey(Operations::text(Operations::ORDER_AFTER_LOGIN));
        return root().pushScreen(Screens::LOGIN1);
    case Operations::NEWS:
        return root().openScreen(Screens::NEWS, event.value);
    case Operations::PRESENTS:
        return root().openScreen(Screens::PRESENTS);
    case Operations::SHARE:
        return onShare(event.value.toString());
    case Operations::WHATSAPP:
        LinkOpener::open(event.item.value<BannerRow>().link);
        return;
    case Operations::SITE:
    // These share one path, because the event's value is already the address to open.
    case Operations::SOCIALS_VK:
    case Operations::SOCIALS_OK:
    case Operations::SOCIALS_INSTAGRAM:
    case Operations::SOCIALS_FB:
        LinkOpener::open(event.value.toString());
        return;
    case Operations::EMAIL:
        LinkOpener::mail(event.value.toString());
        return;
    case Operations::CALL:
        // The number is the row's title, so a change to the displayed text also changes what is
        // called.
        LinkOpener::call(event.item.value<AboutButtonRow>().title);
        return;
    case Operations::ADDRESS:
        return showOnMap(event.item.value<AboutButtonRow>());
    case Operations::GALLERY:
        // A value that is not a number becomes 0.
        PopupLayer::open<GalleryPopup>(event.item.value<AboutGalleryRow>().pictures, event.value.toInt());
        return;
    default:
        return;
    }
}
