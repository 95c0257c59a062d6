/*
 * Walks through the menu as a guest does: sections and sub-sections, product rows, banners,
 * presents and news pages that offer products. Most tests prepare the sandbox first, start the
 * app, act by taps and then compare the cart or the screen. Two go straight to the code behind the
 * rows and the cart, where a tap would add nothing to the check.
 */
#include "support/journey/MenuJourney.h"

#include "core/Config.h"
#include "features/menu/CartAddPopup.h"
#include "features/menu/MenuDp.h"
#include "features/menu/MenuHandler.h"
#include "ui/popups/PopupLayer.h"

#include <QPointer>

using Menu = MenuJourney;

TEST_F(Menu, APlainProductGoesIntoTheCartAndOnlyTheLatestBannerStays)
{
    startAtHome();
    openSection(10);
    shot("menu-pizza");
    tap(addButtonOf(105));
    see(Target::key("popup_CartAddPopup_title"));
    shot("menu-added-banner");
    scrollTo(price(13.50));
    tap(addButtonOf(104));
    see(price(24.90));
    EXPECT_EQ(BaseHandler::root().activeScreenId(), Screens::MENU);

    // Two additions and one removal in a row leave a single banner. It names 503, the last product
    // added, so taking a 105 away neither replaces it nor brings another.
    cart().add(product(501), {}, 1);
    cart().add(product(503), {}, 1);
    cart().add(product(105), {}, -1);
    const QList<CartAddPopup *> banners = PopupLayer::opened<CartAddPopup>();
    ASSERT_EQ(banners.size(), 1);
    EXPECT_EQ(banners[0]->text(), nameOf(503));
    // It tells no one that it has gone.
    int reports = 0;
    // The guarded pointer turns null once the banner is destroyed, which is how its end is noticed
    // without touching a dead object.
    const QPointer<CartAddPopup> banner = banners[0];
    QObject::connect(banner, &CartAddPopup::reported, [&reports] { ++reports; });
    seeNo(Target::key("popup_CartAddPopup_title"));
    waitFor([&banner] { return banner.isNull(); }, "the banner to go");
    EXPECT_EQ(reports, 0);
}

TEST_F(Menu, SubSectionsOpenOneByOneAndHideTheSectionsOwnProducts)
{
    // Section 30 gets a product of its own beside its sub-sections, and 31 is left with nothing,
    // which are the two cases checked below.
    patchMenu("sections", 30, {{"elementsAsArray", QJsonArray{105}}});
    patchMenu("sections", 31, {{"elementsAsArray", QJsonArray{}}});
    startAtHome();
    openSection(30);
    shot("menu-sub-sections");
    EXPECT_FALSE(sees(nameOf(105)));
    EXPECT_FALSE(sees(Target::key("SCREEN_MENU_MESSAGE_EMPTY")));

    // The double tap must open the section once: a single step back has to reach the list again,
    // where 31 is opened.
    doubleTap(sectionName(32));
    see(nameOf(322));
    pressBack();
    openSection(31);
    see(Target::key("SCREEN_MENU_MESSAGE_EMPTY"));
    shot("menu-empty");
    pressBack();
    see(sectionName(32));
    pressBack();
    seeScreen(Screens::MAIN);
}

TEST_F(Menu, ARowNamesThePriceThatItsProductHas)
{
    startAtHome();
    const QString ask = translate("renderer_menu_product_complicated_button");
    const auto from = [](double amount) {
        return translate("renderer_menu_product_price_from").replace(Config::pattern_value, price(amount));
    };
    // The starting price is named only when the edition shows it: price 5 with priceFrom 4 reads
    // "from 4" or plain 5. A product with several variants and no priceFrom falls back to "from
    // 5", and with starting prices off it asks instead. The old price of 7 is left out beside the
    // product with modifiers.
    const struct {
        MProduct product;
        bool showsStartingPrices;
        QString priceText;
        QString oldPriceText;
    } cases[] = {
        {{.oldPrice = 7, .price = 5}, true, price(5), price(7)},
        {{.isComplicated = true, .oldPrice = 7}, true, ask, price(7)},
        {{.hasModifiers = true, .oldPrice = 7, .price = 5, .priceFrom = 4}, false, price(5), ""},
        {{.hasModifiers = true, .price = 5, .priceFrom = 4}, true, from(4), ""},
        {{.hasMultiple = true, .isComplicated = true, .price = 5}, true, from(5), ""},
        {{.hasMultiple = true, .isComplicated = true, .price = 5}, false, ask, ""},
    };
    for (const auto &example : cases) {
        // Has to precede rowOf, since the last two cases differ in nothing but this setting.
        Config::setEdition({{"isEnabledPriceFrom", example.showsStartingPrices}});
        const MenuProductRow row = MenuDp::rowOf(example.product);
        EXPECT_EQ(row.priceText, example.priceText);
        EXPECT_EQ(row.oldPriceText, example.oldPriceText) << "beside " << example.priceText.toStdString();
    }
}

TEST_F(Menu, APresentIsAskedNothing)
{
    startAtHome();
    // A copy is marked, so the product in the menu stays an ordinary one.
    MProduct present = product(101);
    present.isPresent = true;
    MenuHandler::addToCart(present, 2);
    EXPECT_FALSE(PopupLayer::shared().hasModal());
    EXPECT_EQ(cart().amountOfPresents(), 2);
}

TEST_F(Menu, ALongSectionHoldsOnlyTheRowsInViewAndKeepsItsPlace)
{
    useScenario("large");
    startAtHome();
    openSection(Sandbox::kLongSectionId);
    const QString name = nameOf(CategoriesManager::shared().getItem(Sandbox::kLongSectionId).products[25]);
    scrollTo(name);
    const double top = topOf(name);
    // Counting starts at 0, so this says that fewer than sixteen rows exist even with the 26th
    // product in view.
    EXPECT_FALSE(sees(Target::ofType("MenuProductRenderer").nth(15)));

    BaseHandler::root().refreshActiveScreen();
    // A refresh must not move the row at all, while a return from another screen may shift it by
    // up to 1.
    EXPECT_EQ(topOf(name), top);
    BaseHandler::root().pushScreen(Screens::PRESENTS);
    seeScreen(Screens::PRESENTS);
    pressBack();
    seeScreen(Screens::MENU);
    EXPECT_NEAR(topOf(name), top, 1);
}

TEST_F(Menu, APresentGoesInForPointsAlone)
{
    startSignedIn();
    BaseHandler::root().pushScreen(Screens::PRESENTS);
    seeScreen(Screens::PRESENTS);
    shot("presents");
    EXPECT_LT(topOf(nameOf(901)), topOf(nameOf(902)));

    const QString points = CurrenciesManager::shared().getPriceStringWithout(150);
    tap(points);
    // The second tap on the same present raises its amount to 2, and the cart's price in money
    // stays 0.
    tap(points);
    EXPECT_EQ(cart().amountOfPresents(), 2);
    EXPECT_EQ(cart().getAmountOf(903), 2);
    EXPECT_EQ(cart().price(), 0);
}

TEST_F(Menu, ANewsItemOpensItsOwnPageAlsoWhereAnotherSharesItsId)
{
    const QJsonObject item = sandbox().accountData()["news"][0].toObject();
    // The twin differs only in its text, so a page looked up by id alone could show the wrong one.
    QJsonObject twin = item;
    twin["description"] = "news.twin.text";
    sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"news", QJsonArray{item, twin}}});
    startAtHome();
    tap(Target::key("SCREEN_MAIN_TAB_TITLE_NEWS"));
    tap(Target::ofType("MainNewsTimeRenderer").nth(0));
    seeScreen(Screens::NEWS);
    see(Target::key("news.pizza.text"));
}

TEST_F(Menu, ANewsPageOffersItsProductsAndKeepsItsItem)
{
    QJsonObject item = sandbox().accountData()["news"][0].toObject();
    // 999 yields no row and the repeated 104 yields two, so a third row must not exist.
    item["elementsAsArray"] = QJsonArray{104, 999, 104};
    sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"news", QJsonArray{item}}});
    startAtHome();
    tap(Target::ofType("MainNewsTimeRenderer"));
    seeScreen(Screens::NEWS);
    see(Target::key("news.pizza.text"));
    shot("news-page");

    // A tap on the name leaves the page open and only the price button adds to the cart.
    tap(Target(nameOf(104)).nth(1));
    EXPECT_EQ(BaseHandler::root().activeScreenId(), Screens::NEWS);
    EXPECT_FALSE(sees(Target::ofType("MenuProductRenderer").nth(2)));
    tap(price(10.90));
    EXPECT_EQ(cart().getAmountOf(104), 1);

    BaseHandler::root().pushScreen(Screens::PRESENTS);
    seeScreen(Screens::PRESENTS);
    pressBack();
    seeScreen(Screens::NEWS);
    see(nameOf(104));
}
