#include "support/journey/Journey.h"

#include "domain/account/App.h"
#include "domain/account/AuthManager.h"
#include "domain/account/LoyaltyManager.h"
#include "domain/account/User.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "domain/order/CurrentOrder.h"
#include "features/drawer/DrawerRows.h"
#include "features/drawer/NavigationDrawer.h"
#include "support/journey/SideDrawer.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupLayer.h"
#include "ui/web/BrowserPage.h"

#include <QQuickItem>

using enum Operations::Operation;
using testing::ElementsAre;

class Drawer : public Journey {
protected:
    void open() { SideDrawer::open(*this); }
    void choose(const QString &titleKey) { SideDrawer::choose(*this, titleKey); }
    void seeClosed() { seeNo(Target::ofType("NavigationDrawerHeaderFragment")); }
    void patch(const QByteArray &json) { sandbox().patchAccountData(Sandbox::kFirstOwnerId, jsonOf(json)); }
    void rate(int stars)
    {
        choose("navigation_drawer_block_rateapp_title");
        tapAt(Target::ofType("RatingBar"), {(stars - 0.5) / 5, 0.5});
    }

    /// The rows of the open drawer, with `NONE` for a heading.
    static QList<Operations::Operation> entries()
    {
        QList<Operations::Operation> result;
        for (const Row &row : PopupLayer::opened<NavigationDrawer>().first()->rows()->rows())
            result.append(row.record.value<DrawerEntryRow>().operation);
        return result;
    }

    BrowserPage visit(const QString &titleKey)
    {
        choose(titleKey);
        seeScreen(Screens::BROWSER);
        const auto page = BaseHandler::root().navigator().activeScreen()->data().value<BrowserPage>();
        pressBack();
        return page;
    }
};

TEST_F(Drawer, ShowsEveryBlockAndTheSignedInGuest)
{
    startSignedIn();
    open();
    see(User::client().name);
    see("+" + Sandbox::kDemoPhone);
    see(translate("NAVIGATION_DRAWER_HEADER_LOYALTY") + QString::number(LoyaltyManager::shared().total()));
    see("Harwick Old Town");
    shot("drawer-signed-in");
    EXPECT_THAT(entries(),
                ElementsAre(NONE, PROFILE, NONE, CITY, LOCALE, NONE, SITE, CALL, EMAIL, SOCIALS_VK, SOCIALS_FB,
                            SOCIALS_INSTAGRAM, SOCIALS_OK, FRANCHISE, NONE, APP, OPEN_CONFIDENCE_POLICY, PAY, RETURN,
                            CONFIDENCE, FEEDBACK, RATING, NONE, OPEN, OPEN));
    scrollTo(Target::key("drawer.delivery"));
    shot("drawer-end");

    pressKey(Qt::Key_Menu);
    AuthManager::shared().clearAuth();
    open();
    see(Target::key("NAVIGATION_DRAWER_BLOCK_CABINET_BUTTON_AUTH"));
    EXPECT_FALSE(sees("+" + Sandbox::kDemoPhone));
    shot("drawer-signed-out");
}

TEST_F(Drawer, LeavesOutWhatTheRestaurantDoesNotOffer)
{
    sandbox().keepOwners({Sandbox::kFirstOwnerId});
    sandbox().patchHolder({{"languages", QJsonValue()}});
    patch(R"({"about": null, "content": null, "cities": null,
              "settings": {"MODE_ZORVIK_CLUB_AUTH_ENABLED": "N", "MODE_ZORVIK_CLUB_PAY_INFO_ENABLED": "N"}})");
    startAtHome();
    open();
    EXPECT_THAT(entries(), ElementsAre(NONE, APP, OPEN_CONFIDENCE_POLICY, FEEDBACK, RATING));
}

TEST_F(Drawer, ClosesByTheMenuKeyOrATapOutsideButNotByTheBackKeyOrADrag)
{
    startAtHome();
    pressKey(Qt::Key_Menu);
    see("Harwick Old Town");
    pressKey(Qt::Key_Menu);
    seeClosed();

    open();
    pressKey(Qt::Key_Escape);
    const QQuickItem *header = see(Target::ofType("NavigationDrawerHeaderFragment"));
    const QPointF from = header->mapToScene({header->width() * 0.9, header->height() / 2});
    drag(from, from - QPointF(header->width() * 0.8, 0));
    waitForRest();
    EXPECT_EQ(PopupLayer::opened<NavigationDrawer>().size(), 1);
    see("Harwick Old Town");
    tapAt(Target::ofType("NavigationDrawerHeaderFragment"), {1.1, 0.5});
    seeClosed();
    EXPECT_EQ(BaseHandler::root().activeScreenId(), Screens::MAIN);
    EXPECT_THAT(openedLinks(), testing::IsEmpty());
}

TEST_F(Drawer, TheMenuKeyOverAnAlertOpensItUnderTheAlert)
{
    startAtHome();
    auto *alert = PopupLayer::open<AlertPopup>(AlertPopup::Content{.text = "Still open", .buttons = {{"OK", DESTROY}}});
    see("Still open");
    pressKey(Qt::Key_Menu);
    waitFor([] { return PopupLayer::opened<NavigationDrawer>().size() == 1; }, "the drawer");
    EXPECT_EQ(PopupLayer::shared().popups().first(), PopupLayer::opened<NavigationDrawer>().first());
    EXPECT_EQ(PopupLayer::shared().topModal(), alert);
    tap("OK");
    waitFor([] { return PopupLayer::opened<AlertPopup>().isEmpty(); }, "the alert to go");
    see("Harwick Old Town");
    pressKey(Qt::Key_Menu);
    seeClosed();
}

TEST_F(Drawer, ChangesTheLanguage)
{
    startAtHome();
    choose("NAVIGATION_DRAWER_BLOCK_NAVIGATION_BUTTON_LOCALE");
    tap("Eesti");
    tap(Target::key("POPUP_PLACES_BUTTON"));
    scrollTo("Pitsad");
    open();
    see("Keel");
}

TEST_F(Drawer, ChangesTheRestaurantAndEmptiesTheCart)
{
    sandbox().failNext("GetNotifications", Fault::drop());
    startSignedIn();
    CartManager::shared().add(ProductsManager::shared().getProduct(105), {}, 1);
    ASSERT_EQ(CartManager::shared().amount(), 1);

    sandbox().failNext("GetObjects", Fault::stall());
    choose("drawer.restaurant");
    seeScreen(Screens::LOAD);
    EXPECT_EQ(BaseHandler::root().navigator().stackCount(), 2) << "over the screens that it leaves";
    sandbox().release();
    seeScreen(Screens::PLACES);
    EXPECT_EQ(sandbox().count("GetNotifications"), 1);
    EXPECT_EQ(App::storedOwnerId(), std::nullopt);
    tap("Harwick Harbour");
    scrollTo("From the sea");
    EXPECT_EQ(CartManager::shared().amount(), 0);
    EXPECT_TRUE(AuthManager::shared().isAuthed());
    EXPECT_EQ(BaseHandler::root().navigator().stackCount(), 1);
}

TEST_F(Drawer, ARestartAsksForALanguageNoLongerOfferedAndGoesOn)
{
    sandbox().patchNotifications({{"items", QJsonArray()}});
    startAtHome();
    sandbox().patchHolder(jsonOf(R"({"languages": {"languages": [{"code": "ru_RU", "name": "Русский"},
                                                                 {"code": "et_EE", "name": "Eesti"}]}})"));
    choose("drawer.restaurant");
    seeScreen(Screens::LANGUAGE);
    tap("Eesti");
    tap(Target::key("POPUP_PLACES_BUTTON"));
    seeScreen(Screens::PLACES);
    tap("Harwick Harbour");
    seeScreen(Screens::MAIN);
    EXPECT_EQ(LocalesManager::shared().current(), "et_EE");
    EXPECT_EQ(BaseHandler::root().navigator().stackCount(), 1);
}

TEST_F(Drawer, AsksForTheDeliveryTypeAgain)
{
    useScenario("delivery-at-start");
    sandbox().patchNotifications({{"items", QJsonArray()}});
    launch({});
    tap(Target::key("delivery.courier"));
    choose("navigation_drawer_block_navigation_button_delivery");
    seeScreen(Screens::DELIVERY);
    tap(Target::key("delivery.pickup"));
    tap("Harwick Harbour");
    open();
    see("Harwick Harbour");
    EXPECT_EQ(CurrentOrder::deliveryId(), 2);
    shot("drawer-delivery-at-start");
}

TEST_F(Drawer, OffersNoChangeOfTypeOrRestaurantWhenTheStartHadNothingToAsk)
{
    useScenario("delivery-at-start");
    sandbox().patchHolder(jsonOf(R"({"settings": {"deliveries": [{"id": 1, "name": "delivery.courier"}]}})"));
    startAtHome();
    open();
    const QList<Operations::Operation> shown = entries();
    EXPECT_FALSE(shown.contains(DELIVERY) || shown.contains(CITY));
    ASSERT_TRUE(shown.contains(LOCALE));
    EXPECT_NE(shown.at(shown.indexOf(LOCALE) - 1), NONE) << "no navigation title";
}

TEST_F(Drawer, OpensContactsOutsideTheAppButNoLocalFile)
{
    patch(
        R"({"about": {"phone": "+7 (555) 010-01-00", "email": "a@b.example?attach=/etc/passwd", "vk": "file:///etc/passwd"},
              "franchises": {"items": [{"name": "Kiosk"}, {"name": "Bistro", "source": "https://b.example/"}]}})");
    startAtHome();
    for (const QString entry : {"SITE", "CALL", "EMAIL", "VK", "FB", "INSTAGRAM", "OK", "FRANCHISE"})
        choose("NAVIGATION_DRAWER_BLOCK_CONTACTS_" + entry);
    tap("Kiosk");
    choose("NAVIGATION_DRAWER_BLOCK_CONTACTS_FRANCHISE");
    tap("Bistro");

    EXPECT_EQ(QUrl::toStringList(openedLinks(), QUrl::FullyEncoded),
              QStringList({"https://harwick.example", "tel:+75550100100",
                           "mailto:a@b.example%3Fattach%3D%2Fetc%2Fpasswd", "https://fb.example/harwick",
                           "https://instagram.example/harwick", "https://ok.example/harwick", "https://b.example/"}));
}

TEST_F(Drawer, OpensPagesAndKeepsTheirQuery)
{
    patch(R"({"content": {"navigationDrawer": {"childrens": [{"type": "banner"},
              {"type": "link", "title": "drawer.story", "source": "{origin}/pages/about?a=b%26c"}]}}})");
    startAtHome();
    const BrowserPage story = visit("drawer.story");
    EXPECT_EQ(story.titleKey, "drawer.story");
    EXPECT_THAT(story.url.toStdString(), testing::ContainsRegex(R"(/pages/about\?a=b%26c&0\.[0-9]+$)"));

    EXPECT_EQ(visit("NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_PAY").url, sandbox().origin() + "/pages/payment");
    EXPECT_EQ(visit("NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_RETURN").url, sandbox().origin() + "/pages/returns");
    EXPECT_EQ(visit("navigation_drawer_block_confidence_title").url, sandbox().origin() + "/eula/1001");
}

TEST_F(Drawer, HighRatingLeadsToTheStoreAndLowRatingToTheFeedbackForm)
{
    useDevice("android");
    startAtHome();
    choose("navigation_drawer_block_rateapp_title");
    shot("rate-app");
    pressBack();

    rate(4);
    rate(3);
    seeScreen(Screens::FEEDBACK);
    EXPECT_THAT(openedLinks(), ElementsAre(QUrl("https://play.google.com/store/apps/details?id=app.zorvik.harwick")));
}

TEST_F(Drawer, HighRatingOpensNothingOnIos)
{
    useDevice("ios");
    startAtHome();
    rate(5);
    seeNo(Target::ofType("RatingBar"));
    EXPECT_THAT(openedLinks(), testing::IsEmpty());
}
