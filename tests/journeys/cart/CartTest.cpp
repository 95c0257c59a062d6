#include "support/journey/MenuJourney.h"

#include "core/Config.h"
#include "core/Scheduler.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/navigation/BaseScreen.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/Toast.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>

namespace {

constexpr int kBurger = 201;
constexpr int kChickenBurger = 202;
constexpr int kOnionRings = 205;
constexpr int kChickenSkewers = 403;
constexpr int kFeastBoard = 404;
constexpr int kCarbonara = 501;
constexpr int kMeatballs = 503;
constexpr int kRegularCappuccino = 811;
constexpr int kCookies = 901;
constexpr int kBun = 902;
constexpr int kCappuccino = 903;

const Target kAdd = Target::key("screen_CartScreen_button_add");
const Target kCheckOut = Target::key("screen_CartScreen_button");
const Target kGiftInvitation = Target::key("screen_CartScreen_step_add_title");
const Target kChoose = Target::key("screen_StepAddScreen_button_add");
const Target kChosen = Target::key("screen_StepAddScreen_button_added");

class CartJourney : public MenuJourney {
protected:
    static void put(int id, int amount = 1, const QList<MModifier> &modifiers = {})
    {
        cart().add(product(id), modifiers, amount);
    }

    void openCart()
    {
        tap(Target("Cart"));
        seeScreen(Screens::CART);
    }

    /// Waits for the banner to leave, because it names the product too.
    Target beside(int id, const Target &target)
    {
        seeNo(Target::key("popup_CartAddPopup_title"));
        return target.near(nameOf(id));
    }

    void tapBeside(int id, const Target &control) { tap(beside(id, control)); }
    void seeBeside(int id, const Target &text) { see(beside(id, text)); }
    void seeTotal(const QString &total)
    {
        EXPECT_TRUE(Target(total).findIn(see(Target::ofType("CartBottomRenderer"))));
    }
};

} // namespace

TEST_F(CartJourney, ALineGoesToZeroAndBackAndEveryPriceAgrees)
{
    startAtHome();
    put(kBurger, 1, {{.id = 3015, .price = 1.5, .amount = 2}, {.id = 3011, .price = 1.2, .amount = 1}});
    put(kCarbonara);
    openCart();
    see("1 x " + nameOf(3011) + " · 2 x " + nameOf(3015));
    seeTotal("€28.20");
    shot("cart");

    tapBeside(kCarbonara, "−");
    seeBeside(kCarbonara, "€11.50");
    tapBeside(kBurger, "−");
    seeNo(kCheckOut);
    seeNo(Target::key("SCREEN_CART_MESSAGE_EMPTY"));
    shot("cart-lines-at-zero");

    tapBeside(kBurger, kAdd);
    tapBeside(kBurger, "+");
    seeBeside(kBurger, "€33.40");
    seeTotal("€33.40");

    tap(kCheckOut);
    seeScreen(Screens::DELIVERY);
    ASSERT_EQ(cart().getProductsList(false).size(), 1);
    EXPECT_EQ(cart().getAmountOf(kBurger, "3011_1,3015_2"), 2);
    pressBack();
    seeScreen(Screens::CART);
    pressBack();
    seeScreen(Screens::MAIN);
    see("€33.40");
}

TEST_F(CartJourney, ALineThatTheOrderButtonDroppedComesBackFromItsRow)
{
    startAtHome();
    put(kBurger, 1, {{.id = 3015, .price = 1.5, .amount = 2}, {.id = 3011, .price = 1.2, .amount = 1}});
    put(kCarbonara);
    openCart();
    tapBeside(kOnionRings, kAdd);
    tapBeside(kOnionRings, "−");
    tapBeside(kBurger, "−");

    // A delivery settled at start that is neither courier nor pick-up opens nothing, so the rows at 0 stay.
    Place::setHolderSettings({{"MODE_ZORVIK_CLUB_DELIVERY_CHOICE_AT_START", "Y"}});
    CurrentOrder::setDeliveryId(3);
    tap(kCheckOut);
    ASSERT_EQ(cart().getProductsList(false).size(), 1);
    EXPECT_EQ(BaseHandler::root().activeScreenId(), Screens::CART);

    tapBeside(kBurger, kAdd);
    see(Target::key("popup_CartAddPopup_title"));
    seeBeside(kBurger, "€16.70");
    see("1 x " + nameOf(3011) + " · 2 x " + nameOf(3015));
    EXPECT_EQ(cart().getAmountOf(kBurger, "3011_1,3015_2"), 1);
    tapBeside(kOnionRings, kAdd);
    seeBeside(kOnionRings, "€4.50");
    seeTotal("€32.70");
    EXPECT_EQ(cart().getRecommendedIds(), QList{kOnionRings});
}

TEST_F(CartJourney, ARecommendationIsOfferedOnceAndStaysInItsGroup)
{
    startAtHome();
    put(kChickenBurger);
    put(kBurger);
    openCart();
    tapBeside(kOnionRings, kAdd);
    tapBeside(kOnionRings, "+");
    seeBeside(kOnionRings, "€9.00");
    seeTotal("€32.40");
    EXPECT_FALSE(sees(Target(nameOf(kOnionRings)).nth(1)));
    EXPECT_EQ(cart().getRecommendedIds(), QList{kOnionRings});
    shot("cart-recommendation-added");
}

TEST_F(CartJourney, ARecommendationGoesInAsItIsUnlessItHasNoPrice)
{
    QJsonObject edition = Config::edition();
    edition.insert("isEnabledPriceFrom", true);
    Config::setEdition(edition);
    patchMenu("elements", kCarbonara, {{"recomItem", kChickenSkewers}});
    patchMenu("elements", kMeatballs, {{"recomItem", kFeastBoard}});
    patchMenu("elements", kChickenBurger, {{"recomItem", kRegularCappuccino}});
    patchMenu("elements", kRegularCappuccino, {{"isComplicated", 1}});
    startAtHome();
    put(kCarbonara);
    put(kMeatballs);
    put(kChickenBurger);
    openCart();
    // The catalogue price of one unit, where the menu would show a starting price.
    seeBeside(kChickenSkewers, "€12.90");
    EXPECT_FALSE(sees(translate("renderer_menu_product_price_from").replace(Config::pattern_value, "€12.90")));

    // Its required modifier is not asked for either: one unit goes in at once, without modifiers.
    tapBeside(kChickenSkewers, kAdd);
    EXPECT_FALSE(PopupLayer::shared().hasModal());
    EXPECT_FALSE(sees(Target("1 x " + nameOf(3053))));
    tapBeside(kChickenSkewers, "+");
    seeBeside(kChickenSkewers, "€25.80");
    seeTotal("€60.20");
    EXPECT_EQ(cart().getAmountOf(kChickenSkewers), 2);

    // Nor are variants and optional modifiers, nor a price on request that is given.
    scrollTo(nameOf(kRegularCappuccino));
    seeBeside(kRegularCappuccino, "€3.40");
    tapBeside(kRegularCappuccino, kAdd);
    EXPECT_FALSE(PopupLayer::shared().hasModal());
    seeBeside(kRegularCappuccino, "€3.40");
    EXPECT_EQ(cart().getAmountOf(kRegularCappuccino), 1);
    shot("cart-recommendation-with-modifiers");

    scrollTo(nameOf(kFeastBoard));
    seeBeside(kFeastBoard, price(0));
    tapBeside(kFeastBoard, kAdd);
    see(Target::key("popup_complicated_product_title"));
    EXPECT_EQ(cart().getRecommendedIds(), (QList{kChickenSkewers, kRegularCappuccino}));
}

TEST_F(CartJourney, PresentsCostBonusesAndMakeNoOrderAlone)
{
    startSignedIn();
    put(kCappuccino, 2);
    openCart();
    tapBeside(kCappuccino, "+");
    seeBeside(kCappuccino, "450.00");
    for (const QQuickItem *part : see(Target::ofType("CartPresentRenderer"))->childItems()) {
        if (part->inherits("Picture"))
            EXPECT_EQ(part->height(), 136);
    }
    seeTotal("€0.00");
    EXPECT_FALSE(see(kCheckOut)->isEnabled());
    shot("cart-present");
}

TEST_F(CartJourney, AGiftIsEarnedChangedAndLost)
{
    const QJsonObject step{{"id", 7}, {"prompt", 30}, {"step", 30}, {"presents", QJsonArray{kCookies, 999, kBun}}};
    sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"loyalty_steps", QJsonArray{step}}});
    startSignedIn();
    put(kMeatballs, 2);
    openCart();
    EXPECT_FALSE(sees(kGiftInvitation));
    tapBeside(kMeatballs, "+");
    see(kGiftInvitation);
    see(Target::ofType("ToastView"));
    shot("cart-gift-earned");

    tap(Target::key("screen_CartScreen_step_add_button"));
    seeScreen(Screens::STEP_ADD);
    EXPECT_FALSE(sees(kChoose.nth(2))) << "an id that the catalogue lacks is offered";
    tapBeside(kCookies, kChoose);
    seeScreen(Screens::CART);
    seeBeside(kCookies, "€0.00");
    shot("cart-gift-chosen");

    tap(kChosen);
    seeScreen(Screens::STEP_ADD);
    seeBeside(kCookies, kChosen);
    shot("gift-choice");
    tapBeside(kBun, kChoose);
    seeScreen(Screens::CART);
    const QList<MOrderProduct> gifts = cart().getProductsForOrder(true);
    ASSERT_EQ(gifts.size(), 1);
    EXPECT_EQ(gifts[0].id, kBun);
    EXPECT_EQ(gifts[0].amount, 1);

    // Taken back, the gift stays at the head of the cart, and chosen, until its zero line is dropped.
    tapBeside(kMeatballs, "−");
    EXPECT_EQ(cart().getStep().amount, 0);
    seeBeside(kBun, kChosen);
    tapBeside(kMeatballs, "+");
    EXPECT_FALSE(sees(kGiftInvitation));
    tap(kChosen);
    seeScreen(Screens::STEP_ADD);
    seeBeside(kBun, kChosen);
}

TEST_F(CartJourney, TheEmptyCartLeadsBackToTheMenu)
{
    startAtHome();
    put(kCarbonara, 0);
    openSection(product(kCarbonara).parentId);
    openCart();
    tap(Target::key("SCREEN_CART_BUTTON_EMPTY"));
    seeScreen(Screens::MAIN);
    tap(Target::key("SCREEN_MAIN_TAB_TITLE_NEWS"));
    openCart();
    EXPECT_FALSE(sees(kCheckOut));
    shot("cart-empty");

    tap(Target::key("SCREEN_CART_BUTTON_EMPTY"));
    seeScreen(Screens::MAIN);
    see(Target::key("section.pizza"));
    EXPECT_EQ(BaseHandler::root().navigator().stackCount(), 1);
}

TEST_F(CartJourney, CheckingOutAsksForNothingThatIsSettled)
{
    const QJsonObject city{{"id", 2}, {"name", "Viimsi"}, {"deliveries", QJsonArray{QJsonObject{{"id", 1}}}}};
    sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"cities", QJsonArray{city}}});
    startAtHome();
    put(kCarbonara);
    openCart();
    doubleTap(kCheckOut);
    seeScreen(Screens::ORDER_COURIER);
    EXPECT_EQ(CurrentOrder::city().id, 2);
    pressBack();
    seeScreen(Screens::CART);

    Place::setHolderSettings({{"MODE_ZORVIK_CLUB_DELIVERY_CHOICE_AT_START", "Y"}});
    CurrentOrder::setDeliveryId(Config::delivery_type_self);
    tap(kCheckOut);
    seeScreen(Screens::ORDER_SELF);

    // With the delivery settled at start, the order button acts also while the cart is still sliding in. A tap waits
    // for rest, so the test presses the button through the screen.
    pressBack();
    pressBack();
    seeScreen(Screens::MAIN);
    Scheduler::setSpeed(0.1);
    tap(Target("Cart"));
    ASSERT_TRUE(BaseHandler::root().isTransitionActive());
    QMetaObject::invokeMethod(BaseHandler::root().navigator().activeScreen(), "order");
    Scheduler::setSpeed(1);
    seeScreen(Screens::ORDER_SELF);
}

TEST_F(CartJourney, TheAppBarShowsTheTotalAndTheCountOnlyOnceTheScreenIsFilled)
{
    startAtHome();
    put(kCarbonara);
    Scheduler::setSpeed(0.1);
    const int section = product(kCarbonara).parentId;
    tap(sectionName(section));
    waitFor([section] { return BaseHandler::root().navigator().activeScreen()->data() == section; }, "the section");
    auto *screen = BaseHandler::root().activeScreen<BaseScreen>();
    ASSERT_TRUE(screen && screen->hasCart() && !screen->isBuilt());
    EXPECT_EQ(screen->price(), "");
    EXPECT_FALSE(screen->showsAmount());
    Scheduler::setSpeed(1);
    waitForRest();
    EXPECT_EQ(screen->price(), price(cart().price()));
    EXPECT_TRUE(screen->showsAmount());
    EXPECT_EQ(screen->amount(), 1);
}

TEST_F(CartJourney, TheCartClipPlaysAfterEveryRefresh)
{
    startAtHome();
    put(kCarbonara);
    openSection(product(kCarbonara).parentId);
    waitForRest();
    auto *screen = BaseHandler::root().activeScreen<BaseScreen>();
    ASSERT_TRUE(screen && screen->hasCart());
    const QSignalSpy clip(screen, &BaseScreen::animateCart);
    BaseHandler::root().refreshActiveScreen();
    EXPECT_EQ(clip.count(), 1);
}

TEST_F(CartJourney, BackWaitsWhileAToastIsShown)
{
    startAtHome();
    openCart();
    waitForRest();
    Toast::showToast("Saved");
    see("Saved");
    tap(Target("Back"));
    waitFor([] { return PopupLayer::shared().popups().isEmpty(); }, "the toast to go");
    EXPECT_EQ(BaseHandler::root().activeScreenId(), Screens::CART);
    tap(Target("Back"));
    seeScreen(Screens::MAIN);
}
