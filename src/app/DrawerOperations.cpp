/*
 * Toggles the side drawer and carries out the tapped entry by opening a screen, a popup or a link,
 * or by starting over with another owner. The drawer reports straight to
 * navigationDrawer_clickHandler, while the franchise choice and the rating popup report to the
 * event router, where the constructor has registered what their answers do. Changing the delivery
 * type or the owner goes through leaveOwner, which clears the owner's data before the objects are
 * asked for again. The start-up chain is held by reference and has to outlive this object.
 */
#include "app/DrawerOperations.h"

#include "api/ApiRequests.h"
#include "app/Alerts.h"
#include "app/EventRouter.h"
#include "app/StartupChain.h"
#include "core/Config.h"
#include "core/LocalesManager.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/DataManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "features/drawer/DrawerRows.h"
#include "features/drawer/NavigationDrawer.h"
#include "features/drawer/RateAppPopup.h"
#include "features/start/OwnerChoice.h"
#include "platform/DeviceManager.h"
#include "platform/LinkOpener.h"
#include "transport/CacheManager.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/SearchDrawer.h"
#include "ui/theme/AppTranslates.h"
#include "ui/web/BrowserScreen.h"

#include <QRandomGenerator>

namespace {

const QString kStorePage = QStringLiteral("https://play.google.com/store/apps/details?id=");

void openProfile()
{
    // A second tap while the screen is still moving in would push the profile twice.
    if (BaseHandler::root().isTransitionActive())
        return;
    BaseHandler::root().pushScreen(Screens::PROFILE);
    // Sent after the push, because the reply to it refreshes the active screen, which should be
    // the profile by then. All three requests are quiet and send nothing for a guest who is not
    // signed in.
    ApiRequests::getProfile();
    ApiRequests::getProfileOrders();
    ApiRequests::getProfileAddresses();
}

void openAboutPage()
{
    // The setting holds a translation key, not the page itself; translate() turns it into the HTML
    // that is shown.
    const BrowserPage page{.titleKey = "SCREEN_BROWSER_TITLE_ABOUT",
                           .html = translate(SettingsManager::shared().aboutHtml)};
    BaseHandler::root().openScreen(Screens::ABOUT_APP, QVariant::fromValue(page));
}

// A random number in the query keeps every cache from answering with an older page.
QString uncached(const QString &address)
{
    // A second "?" in the query would hand the page's server a spoilt last value.
    const bool joinsQuery = address.contains(u'?') && !address.contains(u'#');
    // With 0.25 drawn, "page?x=1" gets "&0.2500000000000000" and a plain "page" gets
    // "?0.2500000000000000". The fixed format keeps a very small number from being written with an
    // exponent.
    return address + (joinsQuery ? u'&' : u'?') +
           QString::number(QRandomGenerator::global()->generateDouble(), 'f', 16);
}

void openInformationPage(const DrawerEntryRow &entry)
{
    const QList<MDrawerEntry> pages = Place::drawerInfo();
    // The title comes from the list as it is now and the address from the tapped row. If the list
    // has become shorter since the row was made, an index past its end opens nothing.
    if (entry.index < pages.size())
        BrowserScreen::open({pages.at(entry.index).title, uncached(entry.source)});
}

void openFranchise()
{
    QList<SearchDrawer::Item> offers;
    for (const MFranchise &franchise : Place::franchises())
        offers.append({franchise.name, franchise.source});
    // A single franchise needs no choice and opens at once. An empty list does not stop here and
    // opens the choice drawer without items.
    if (offers.size() == 1) {
        LinkOpener::open(offers.first().item.toString());
        return;
    }
    // The choice comes back through the router as FRANCHISE from DRAWER_SEARCH and ends in
    // searchDrawer_eventHandler. The item it reads as text is the address paired with the name
    // above.
    routeReportsOf(
        PopupLayer::open<SearchDrawer>(offers, Operations::FRANCHISE, translate("DRAWER_CHOICE_TITLE_FRANCHISES")));
}

// The franchise that the guest chose in the choice drawer.
void searchDrawer_eventHandler(const CustomEvent &event)
{
    LinkOpener::open(event.item.toString());
}

void openStorePage()
{
    const DeviceManager &device = DeviceManager::shared();
    // Does nothing on iOS, as the address built here is a Google Play page, and nothing during a
    // screen transition.
    if (!device.isIos() && !BaseHandler::root().isTransitionActive())
        LinkOpener::open(kStorePage + Config::storePrefix() + device.device().appId);
}

/// Drops the owner with all that came from it, and shows the loading screen over the old screens until the start-up
/// chain replaces them. The account and the address stay.
void leaveOwner()
{
    CartManager::shared().clear();
    CacheManager::clear();
    CurrentOrder::clear();
    Place::setOwnersInfo({});
    OwnerChoice::forget();
    Place::setData(std::nullopt);
    LocalesManager::shared().clear();
    // Must follow the clearing of the locales, which would otherwise take these texts away again,
    // and come before the loading screen is shown.
    AppTranslates::addAppTranslates();
    BaseHandler::root().pushScreen(Screens::LOAD, {}, Transition::fadeIn(), Root::NoSavedState);
}

} // namespace

DrawerOperations::DrawerOperations(EventRouter &events, StartupChain &chain) : m_chain(chain)
{
    // The drawer reads its entries for the active screen whenever it opens, so the app bar's "menu" after this asks
    // for nothing more.
    events.on(CustomEvent::TOGGLE_MENU, [this](auto &) { toggleDrawer(); });
    // The screen id keeps two FRANCHISE events apart: the one from the side drawer goes to the
    // click handler and opens the choice, and this one carries the choice made.
    events.on(Screens::DRAWER_SEARCH, Operations::FRANCHISE, searchDrawer_eventHandler);
    // A good rating leads to the store page, a bad one to the feedback form inside the app.
    events.on(Screens::POPUP_RATE_APP, Operations::RATING_POSITIVE, [](auto &) { openStorePage(); });
    events.on(Screens::POPUP_RATE_APP, Operations::RATING_NEGATIVE,
              [](auto &) { root().openScreen(Screens::FEEDBACK, {}, Root::NoSavedState); });
}

void DrawerOperations::toggleDrawer()
{
    // An open drawer is hidden rather than opened a second time, so repeated taps on the menu do
    // not stack drawers.
    if (const QList<NavigationDrawer *> open = PopupLayer::opened<NavigationDrawer>(); !open.isEmpty())
        open.first()->hide();
    else
        openDrawer();
}

void DrawerOperations::openDrawer()
{
    // The lambda keeps a pointer to this object and the connection ends with the drawer, so this
    // object has to live at least as long as an open drawer.
    QObject::connect(PopupLayer::open<NavigationDrawer>(), &BasePopup::reported,
                     [this](const CustomEvent &event) { navigationDrawer_clickHandler(event); });
}

void DrawerOperations::navigationDrawer_clickHandler(const CustomEvent &event)
{
    using enum Operations::Operation;
    // Read at each tap, so the links below follow the data held at that moment.
    const MAbout &about = DataManager::shared().about();
    const SettingsManager &settings = SettingsManager::shared();

    // clang-format off
    switch (event.operation) {
    case LOGIN:                  root().openScreen(Screens::LOGIN1); break;
    case PROFILE:                openProfile(); break;
    case DELIVERY:               changeDeliveryType(); break;
    case CITY:                   changeOwner(); break;
    case LOCALE:                 root().pushScreen(Screens::LANGUAGE); break;
    case SITE:                   LinkOpener::open(about.site); break;
    case CALL:                   LinkOpener::call(about.phone); break;
    case EMAIL:                  LinkOpener::mail(about.email); break;
    case SOCIALS_VK:             LinkOpener::open(about.vk); break;
    case SOCIALS_FB:             LinkOpener::open(about.fb); break;
    case SOCIALS_INSTAGRAM:      LinkOpener::open(about.instagram); break;
    case SOCIALS_OK:             LinkOpener::open(about.ok); break;
    case FRANCHISE:              openFranchise(); break;
    case APP:                    openAboutPage(); break;
    case PAY:                    BrowserScreen::open({"SCREEN_BROWSER_TITLE_PAY", settings.alfaPayUrl}); break;
    case RETURN:                 BrowserScreen::open({"SCREEN_BROWSER_TITLE_RETURN", settings.alfaReturnUrl}); break;
    case CONFIDENCE:             BrowserScreen::open({"SCREEN_BROWSER_TITLE_CONFIDENCE", settings.alfaConfidenceUrl}); break;
    case FEEDBACK:               root().openScreen(Screens::FEEDBACK); break;
    case RATING:                 routeReportsOf(PopupLayer::open<RateAppPopup>()); break;
    // The tapped row travels inside the event. If the item held another type, value() would give a
    // default row instead of failing.
    case OPEN:                   openInformationPage(event.item.value<DrawerEntryRow>()); break;
    case OPEN_CONFIDENCE_POLICY: BrowserScreen::openPolicy(); break;
    // An operation without an entry here is ignored.
    default:                     break;
    }
    // clang-format on
}

void DrawerOperations::changeDeliveryType()
{
    // This is what sets the method apart from changeOwner, which keeps the delivery choice and
    // changes just the owner.
    m_chain.forgetDeliveryChoice();
    leaveOwner();
    ApiRequests::getObjects();
}

void DrawerOperations::changeOwner()
{
    leaveOwner();
    // Waits for the usual length of a transition, so the reply cannot start replacing screens
    // while the loading screen is still fading in. In changeDeliveryType the request goes out at
    // once.
    Scheduler::after(Transition::kUsualDuration, &m_chain, [] { ApiRequests::getObjects(); });
}
