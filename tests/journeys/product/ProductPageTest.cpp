/*
 * Drives the product pages as a guest would, from opening a page to what ends up in the cart. A
 * typical test patches the sandbox's data before the app starts, opens a product, changes its
 * choice or swipes to a neighbour, and compares the add bar with the cart. Prices on the bar serve
 * as the main evidence, since they show which variant and modifiers currently count. Other tests
 * look at the pager itself: its position, its unknown ids, its pictures and the number of pages it
 * keeps.
 */
#include "ProductJourney.h"

#include "transport/CacheManager.h"
#include "transport/PictureCache.h"

#include <QJsonArray>
#include <QUrl>

using ProductPages = ProductJourney;

TEST_F(ProductPages, APlainProductGoesInAtThePriceOnTheBar)
{
    startAtHome();
    openPage(104);
    seeOnBar(price(10.90));
    seeOnBar(price(13.50));
    see("4/5");
    see(Target::key("product_value_energy"));
    shot("product-old-price");

    tapAdd();
    swipe(1);
    see(nameOf(105));
    see("5/5");
    tapAdd();
    see(price(24.90));
    EXPECT_EQ(cart().getAmountOf(104), 1);
    EXPECT_EQ(cart().getAmountOf(105), 1);
}

// Changing the variant drops the chosen crust with a toast, while tapping the variant that is
// already chosen changes nothing.
TEST_F(ProductPages, AnotherVariantStartsItsModifiersAfresh)
{
    startAtHome();
    openPage(101);
    seeOnBar(price(8.90));
    shot("product-variants");
    tap(price(11.50));
    seeOnBar(price(11.50));
    EXPECT_TRUE(toasts().isEmpty());

    tap(nameOf(3002));
    // This variant is already chosen, so the crust stays and the bar shows 11.50 + 2.00 = 13.50.
    tap(price(11.50));
    seeOnBar(price(13.50));
    tap(price(14.20));
    seeToast(translate("toast_product_onAdd_modifiers_reset"));
    seeOnBar(price(14.20));

    // The toppings start out under the add bar.
    scrollTo(Target::key("product_value_energy"));
    tap(plusOf(3011));
    tap(plusOf(3011));
    tap(nameOf(3002));
    // The variant at 14.20, the crust at 2.50 and two toppings at 1.20 each make 19.10. After
    // adding, the crust's 2.50 drops out again and leaves 16.60.
    seeOnBar(price(19.10));
    shot("product-modifiers");
    tapAdd();
    // The key joins modifier ids and their counts, so the same variant with another choice would
    // not be found under it.
    EXPECT_EQ(cart().getAmountOf(1013, "3002_1,3011_2"), 1);
    see(price(19.10));
    // The crust is required and goes back to its default; the optional toppings stay.
    seeOnBar(price(16.60));
}

TEST_F(ProductPages, AMissingChoiceAndALimitAreExplained)
{
    startAtHome();
    openPage(704);
    tap(nameOf(3061));
    tapAdd();
    // The group asks for at least two: one is chosen, so the hint names one as missing and nothing
    // reaches the cart.
    seeToast(hint(sectionName(product(704).modifiers[0].id), 1));
    shot("product-choice-missing");
    EXPECT_EQ(cart().amount(), 0);

    tap(plusOf(3063));
    tap(plusOf(3063));
    // The group holds three at most. One of 3061 and two of 3063 fill it, so this press changes no
    // count and brings the toast instead.
    tap(plusOf(3061));
    seeToast(translate("popup_MultiplePopup_modifiers_limit"));
    seeOnBar(price(5.60));
    tapAdd();
    EXPECT_EQ(cart().price(), 5.60);
    // Adding clears the choice on the page, so the next portion starts from nothing.
    see(group(product(704).modifiers[0].id, "0/3"));
}

// The add button of a product on request opens the call-back view and leaves the cart as it was,
// whether the product shows a price or not.
TEST_F(ProductPages, APriceOnRequestLeadsToTheCallBack)
{
    patchMenu("elements", 402, {{"isComplicated", 1}});
    startAtHome();
    openPage(404);
    seeOnBar(price(0));
    EXPECT_FALSE(sees(Target::ofType("ProductValuesRenderer")));
    shot("product-on-request");
    tapAdd();
    see(Target::ofType("ComplicatedProductView"));
    EXPECT_EQ(cart().amount(), 0);

    // One on request that has a price shows it, and is still asked for.
    pressBack();
    seeNo(Target::ofType("ComplicatedProductView"));
    // Two pages back from 404 stands 402, which the patch above has put on request while it keeps
    // its price of 18.50.
    swipe(-1);
    swipe(-1);
    seeOnBar(price(18.50));
    tapAdd();
    see(Target::ofType("ComplicatedProductView"));
    EXPECT_EQ(cart().amount(), 0);
}

// Modifiers live with the page, not with the product: a refresh or a long swipe away brings back
// the default choice. A page covered by another screen is found again by its position in the
// pager.
TEST_F(ProductPages, AChoiceLastsAsLongAsItsPageAndACoveredPageIsFoundAgain)
{
    startAtHome();
    openPage(201);
    tap(plusOf(3016));
    seeOnBar(price(13.50));
    // The refresh makes the screen anew, so the extra 1.00 is gone and the bar falls from 13.50 to
    // 12.50.
    BaseHandler::root().refreshActiveScreen();
    seeOnBar(price(12.50));
    // A page that was swiped far away is made again, from its product's default choice.
    tap(plusOf(3016));
    seeOnBar(price(13.50));
    // Four pages on and four back end at the same product, far enough away for its page to have
    // been dropped in between.
    for (const int direction : {1, 1, 1, 1, -1, -1, -1, -1})
        swipe(direction);
    seeOnBar(price(12.50));

    pressBack();
    tap(nameOf(202));
    seeScreen(Screens::PRODUCT);
    const auto coverAndReturn = [this] {
        BaseHandler::root().pushScreen(Screens::PRESENTS);
        seeScreen(Screens::PRESENTS);
        pressBack();
        seeScreen(Screens::PRODUCT);
    };
    swipe(1);
    coverAndReturn();
    see(nameOf(203));
    see("3/5");
    // The first page is no page to go back to: the pager opens on the tapped product.
    swipe(-1);
    // From 203 two swipes back lead to 201, the page at index 0. On return the pager shows 202,
    // the tapped product, at 2/5.
    swipe(-1);
    coverAndReturn();
    see(nameOf(202));
    see("2/5");
}

// Unknown ids in a section keep their place and count as pages, but adding from them puts nothing
// into the cart.
TEST_F(ProductPages, UnknownIdsGiveEmptyPagesAndAStrayProductOpensItsSectionsFirstPage)
{
    patchMenu("sections", 10, {{"elementsAsArray", QJsonArray{999, 102, 103, 501}}});
    patchMenu("sections", 50, {{"elementsAsArray", QJsonArray{502}}});
    patchMenu("elements", 102, {{"multiple", QJsonArray{999, 1022}}});
    patchMenu("elements", 103, {{"multiple", QJsonArray{999}}, {"standard", 0}});
    patchMenu("elements", 105, {{"section_id", 999}});
    startAtHome();
    openPage(102);
    // The unknown 999 takes the first of the four places, so 102 stands second.
    see("2/4");
    // The unknown variant comes first and is chosen; it is an empty product at 0.
    seeOnBar(price(0));
    tap(price(13.40));
    seeOnBar(price(13.40));
    swipe(-1);
    see("1/4");
    tapAdd();
    swipe(1);
    swipe(1);
    // The small picture only stands in for the large one, which this product lacks.
    for (const QQuickItem *picture : see(Target::ofType("ProductImageRenderer"))->childItems())
        EXPECT_EQ(picture->property("source").toString(), "");
    shot("product-without-picture");
    // The sole variant of 103 is unknown, so there is nothing to add here either.
    tapAdd();
    EXPECT_EQ(cart().amount(), 0);

    pressBack();
    tap(nameOf(501));
    seeScreen(Screens::PRODUCT);
    // Product 501 is listed in section 10, but its page opens the section it belongs to. That one
    // now lists 502 alone, so the pager starts there.
    see(nameOf(502));
    see("1/1");
    EXPECT_FALSE(sees(nameOf(501)));
    EXPECT_EQ(see(Target::ofType("IndicatorStrip"))->property("count"), 1);

    // A product of no known section has no pages to show.
    pressBack();
    BaseHandler::root().pushScreen(Screens::PRODUCT, 105);
    seeScreen(Screens::PRODUCT);
    waitForRest();
    EXPECT_FALSE(sees(Target::ofType("ProductRenderer")));
    EXPECT_EQ(see(Target::ofType("IndicatorStrip"))->property("count"), 0);
}

TEST_F(ProductPages, APictureKeepsItsProportionsUpToAShareOfTheStage)
{
    const auto sized = [](int width, int height) { return QJsonObject{{"width", width}, {"height", height}}; };
    // The large pictures of 103, 104 and 105.
    sandbox().patchAccountData(
        Sandbox::kFirstOwnerId,
        {{"imagesData", QJsonObject{{"6", sized(1000, 20)}, {"8", sized(500, 2000)}, {"10", sized(1000, 0)}}}});
    startAtHome();
    openPage(103);
    const double shown = window()->width() - 40;
    const auto seeHeight = [this](double height) {
        waitFor([&] { return see(Target::ofType("ProductImageRenderer"))->height() == height; },
                QString("a picture row %1 high").arg(height));
    };
    // In a window 375 wide the picture is 335 wide. A size of 1000 by 20 gives 6.7, rounded down
    // to 6.
    seeHeight(std::floor(20 * shown / 1000));
    swipe(1);
    // A size of 500 by 2000 would make the row 1340 high at that width, so the limit of 0.6 of the
    // window's height applies.
    seeHeight(0.6 * window()->height());
    swipe(1);
    // A height of 0 gives no proportion to go by, and the row falls back to 0.4 of its width, here
    // 134.
    seeHeight(std::floor(shown * 0.4));
}

TEST_F(ProductPages, TheLargePictureWaitsForTheSmallOne)
{
    startAtHome();
    waitForRest();
    // The member pointer picks the small or the large picture of the product. Just the path of its
    // address is compared with what the sandbox recorded.
    const auto requested = [this](int id, int MProduct::*picture) {
        const QString path = QUrl(ImagesManager::shared().getItem(product(id).*picture).source).path();
        const QList<QJsonObject> exchanges = sandbox().exchanges(Sandbox::kPicture);
        return std::ranges::any_of(exchanges, [&](const QJsonObject &exchange) { return exchange["path"] == path; });
    };
    const auto open = [this](int id) {
        // Without an empty cache a picture that was already loaded would not be requested again,
        // and there would be no order to observe.
        CacheManager::textureCache().clear();
        BaseHandler::root().pushScreen(Screens::PRODUCT, id);
        seeScreen(Screens::PRODUCT);
    };

    sandbox().failNext(Sandbox::kPicture, Fault::stall().always());
    open(104);
    waitFor([&] { return requested(104, &MProduct::preview); }, "the small picture to be asked for");
    // Two frames give a request made too early the time to show up before its absence is checked.
    waitForFrame();
    waitForFrame();
    EXPECT_FALSE(requested(104, &MProduct::standard));
    // The fault goes first, since it stalls every picture request: the large picture would
    // otherwise hang just as the small one did.
    sandbox().clearFaults();
    sandbox().release();
    waitFor([&] { return requested(104, &MProduct::standard); }, "the large picture to be asked for");
    // Once the large one is there, the small one goes at once.
    const QList<QQuickItem *> pictures = see(Target::ofType("ProductImageRenderer"))->childItems();
    waitFor([&] { return pictures[1]->property("ready").toBool(); }, "the large picture");
    EXPECT_FALSE(pictures[0]->isVisible());
    EXPECT_EQ(pictures[0]->property("source").toString(), "");
}

TEST_F(ProductPages, ALongSectionHoldsOnlyThePagesNearTheView)
{
    useScenario("large");
    startAtHome();
    const QList<int> ids = CategoriesManager::shared().getItem(Sandbox::kLongSectionId).products;
    BaseHandler::root().pushScreen(Screens::PRODUCT, ids[1500]);
    seeScreen(Screens::PRODUCT);
    see(nameOf(ids[1500]));
    swipe(1);
    see(nameOf(ids[1501]));
    shot("product-long-section");

    // Each page stands in a holder of its own.
    const QQuickItem *pages = see(Target::ofType("ProductRenderer"))->parentItem()->parentItem();
    // Out of a section with more than 1500 products, fewer than ten holders may exist at once, or
    // memory would grow with the section.
    EXPECT_LT(pages->childItems().size(), 10);
}

TEST_F(ProductPages, APresentGoesInForPoints)
{
    // A present with variants has its title cut at the splitter, as any product with variants.
    patchMenu("elements", 902, {{"name", "cappuccino.regular"}, {"multiple", QJsonArray{8111}}});
    startSignedIn();
    BaseHandler::root().pushScreen(Screens::PRESENTS);
    tap(nameOf(902));
    seeScreen(Screens::PRESENT);
    see("2/5");
    see("Cappuccino");
    EXPECT_FALSE(sees(nameOf(902)));
    seeOnBar(CurrenciesManager::shared().getPriceStringWithout(100));
    shot("present-page");
    tapAdd();
    tapAdd();
    // Both taps count, at 100 points each, yet the price of the cart stays 0 because points are no
    // money.
    EXPECT_EQ(cart().getAmountOf(902), 2);
    EXPECT_EQ(cart().price(), 0);
}
