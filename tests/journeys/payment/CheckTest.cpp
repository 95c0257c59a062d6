/*
 * Drives the check from the priced receipt to an accepted, refused or unconfirmed order. A test
 * reaches the check, prepares the sandbox's next answer with failNext, taps kSend, and then
 * compares the alerts, the cart and the orders that the sandbox holds. An answer has to be
 * prepared before the step that sends its request. The totals tell the two kinds of start apart:
 * 30.90 for a guest, which is 28.00 and 2.90, and 29.50 for a guest who is signed in.
 */
#include "CheckJourney.h"

#include "core/Config.h"
#include "core/Json.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/CurrenciesManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "domain/order/CurrentCheckManager.h"
#include "support/journey/OrderForms.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/PopupLayer.h"

#include <QQuickItem>

namespace {

class Check : public CheckJourney {
protected:
    static inline const Target kChangeTitle = Target::key("SCREEN_CHECK_CHANGE_TITLE");
    static inline const Target kChangeInput = Target::ofType("CheckChangeInputRenderer");

    static QString price(double amount) { return CurrenciesManager::shared().getPriceString(amount); }
};

TEST_F(Check, ShowsTheReceiptAsTheServerPricedIt)
{
    startAtHome();
    sandbox().failNext("CreateCheck", Fault::patchedData(jsonOf(R"({
        "products": [
            {"name": "Harwick burger with a name so long that it has to go on to a second line", "amount": 3,
             "price": 12, "dPrice": 10, "modifiers": [{"name": "Bacon", "amount": 2, "price": 1.5, "dPrice": 1.25}]},
            {"name": "Olives", "amount": 0.5, "price": 9, "dPrice": 9,
             "modifiers": [{"name": "Oil", "amount": 1, "price": 8, "dPrice": 0.5}]}],
        "presents": [{"name": "Cookies", "amount": 2, "dPrice": 50}],
        "prices": {"basket": 53.5, "discount": 11.25, "delivery": 2, "deliveryIsSetByManager": true},
        "warnings": [{"description": "We could not find your address on the map. We will call you about the price."}]
    })")));
    reachCheck();
    shot("check-receipt");

    // A line multiplies by its own amount, and a modifier also by that of its product. The burger
    // costs 3 x 10 = 30 and saves 3 x 2 = 6; its bacon costs 3 x 2 x 1.25 = 7.5 and saves 3 x 2 x
    // 0.25 = 1.5. The olives cost 0.5 x 9 = 4.5 and their oil 0.5 x 0.5 = 0.25. The sum to pay is
    // 53.5 - 11.25 + 2 = 44.25.
    for (const QString &text : QStringList{"2 x Bacon", "0.5 x Olives", "2 x Cookies", price(30), price(6), price(7.5),
                                           price(1.5), price(4.5), price(0.25), price(44.25)})
        see(text);
    // The oil saves 0.5 x (8 - 0.5) = 3.75, but the olives above it have equal prices and so no
    // discount of their own.
    EXPECT_FALSE(sees(price(3.75))) << "a modifier shows a discount only under a discounted product";
    see(Target::key("screen_check_items_value_price_delivery_set_by_manager"));
    see(Target::containing("could not find your address"));
    scrollTo(kSend);
    shot("check-choices");
}

TEST_F(Check, ACashOrderCarriesTheChangeThatWasChosenLast)
{
    startSignedIn();
    reachCheck();
    see(price(29.5));

    // This preset must not survive the change of pay system: after courier and back to cash, the
    // amount is empty again.
    tap("100");
    choosePaySystem(Config::paysytem_courier);
    seeNo(kChangeTitle);
    choosePaySystem(Config::paysytem_cash);
    see(kChangeTitle);
    EXPECT_EQ(CurrentCheckManager::shared().shortchange(), "");

    // The typed 7 gives way to the preset, so the input is empty while the chosen amount is 20.
    fill(kChangeInput, "7");
    tap("20");
    EXPECT_EQ(see(kChangeInput)->property("text"), "");
    EXPECT_EQ(CurrentCheckManager::shared().shortchange(), "20");
    shot("check-cash");
    tap(kChangeInput);
    EXPECT_EQ(CurrentCheckManager::shared().shortchange(), "") << "from a preset, the amount starts afresh";

    // On its way it passes a preset, and the input keeps what is being typed.
    type("500");
    EXPECT_EQ(see(kChangeInput)->property("text").toString(), "500");
    EXPECT_EQ(CurrentCheckManager::shared().shortchange(), "500");
    tap(kChangeInput);
    EXPECT_EQ(see(kChangeInput)->property("text").toString(), "");
    EXPECT_EQ(CurrentCheckManager::shared().shortchange(), "") << "every touch on the input starts the amount afresh";
    type("500");
    tap(kSend);
    see(Target::key("ALERT_TITLE_orc_400"));
    see(Target::containing(Json::text(order()["id"])));
    shot("order-accepted");
    tap(kOk);

    // The cart and the request count are checked first; the lines below then read the one order
    // that was made.
    expectCheckoutOver();
    EXPECT_EQ(order()["request"].toObject()["shortchange"], "500");
    EXPECT_EQ(order()["paySystem"], Config::paysytem_cash);
    EXPECT_EQ(order()["total"], 29.5);
}

TEST_F(Check, ATouchOnTheInputKeepsItChosenBesideAnEmptyPreset)
{
    // The empty entry between the commas becomes a button too, so there are three presets: 20 at
    // 0, the empty one at 1 and 100 at 2.
    sandbox().patchAccountData(Sandbox::kFirstOwnerId,
                               {{"settings", QJsonObject{{"MODE_ZORVIK_CLUB_ENABLE_SHORT_CHANGE_VALUES", "20,,100"}}}});
    startAtHome();
    reachCheck();
    // Collects the positions of all selected presets, so that a second selected button would show
    // up as well.
    const auto selectedPresets = [this] {
        QList<int> selected;
        for (int at = 0; at < 3; ++at)
            if (see(Target::ofType("CheckChangeButtonRenderer").nth(at))->property("selected").toBool())
                selected.append(at);
        return selected;
    };
    // No amount is chosen at the start, which matches the empty preset at position 1.
    EXPECT_EQ(selectedPresets(), QList<int>{1});

    fill(kChangeInput, "7");
    tap(kChangeInput);
    EXPECT_EQ(see(kChangeInput)->property("text").toString(), "");
    EXPECT_EQ(CurrentCheckManager::shared().shortchange(), "");
    // The amount is empty here just as it was at the start, yet no preset is selected. The amount
    // alone therefore does not tell which control is chosen; a touch on the input has to be
    // remembered apart from it.
    EXPECT_EQ(selectedPresets(), QList<int>{});
    shot("check-change-empty-preset");

    choosePaySystem(Config::paysytem_courier);
    choosePaySystem(Config::paysytem_cash);
    EXPECT_EQ(selectedPresets(), QList<int>{1}) << "a refill selects the empty preset again";
}

TEST_F(Check, AnOrderAfterAnAcceptedOneIsMadeAnew)
{
    startSignedIn();
    // The second round would fail if anything of the first order were left over, such as a flag
    // that it was already sent. The sandbox must hold one order after the first round and two
    // after the second.
    for (int made = 1; made <= 2; ++made) {
        reachCheck();
        tap(kSend);
        tap(kOk);
        seeScreen(Screens::MAIN);
        waitForReplies();
        EXPECT_EQ(sandbox().orders().size(), made);
    }
    EXPECT_EQ(order()["paySystem"], Config::paysytem_cash);
}

TEST_F(Check, ADoubleTapWhileTheTokenExpiresMakesOneOrder)
{
    startSignedIn();
    reachCheck();
    choosePaySystem(Config::paysytem_courier);
    // The expired token forces a refresh before the order can go through, and the stalled reply
    // keeps that refresh open. Both taps thus fall into the time in which the order is still
    // waiting.
    sandbox().expireTokens();
    sandbox().failNext("RefreshToken", Fault::stall());

    doubleTap(kSend);
    waitForRequests("RefreshToken");
    // Only now does the refresh get its reply, and the waiting order can go on. Releasing before
    // the request has been seen would let the test pass without the overlap.
    sandbox().release();
    tap(kOk);

    seeScreen(Screens::MAIN);
    waitForReplies();
    EXPECT_EQ(sandbox().orders().size(), 1);
    EXPECT_EQ(order()["paySystem"], Config::paysytem_courier);
}

TEST_F(Check, IsPricedAgainWhenTheServerEndsTheSignIn)
{
    startSignedIn();
    reachCheck();
    see(price(29.5));
    // Expired tokens lead to a refresh, and the refused refresh ends the sign-in. The price for
    // signed-in guests no longer holds then, so a second CreateCheck brings 30.90 in place of
    // 29.50.
    sandbox().expireTokens();
    sandbox().refuseRefresh();
    tap(kSend);
    waitForRequests("CreateCheck", 2);
    see(price(30.9));
    // The first tap may not order at a price that the guest has not seen. It takes a second tap,
    // after the new total is on the screen.
    EXPECT_TRUE(sandbox().orders().isEmpty());

    tap(kSend);
    see(Target::key("ALERT_TITLE_orc_400"));
    EXPECT_EQ(sandbox().orders().size(), 1);
    EXPECT_EQ(order()["total"], 30.9);
}

TEST_F(Check, AnOrderWithoutAConfirmationIsNeverSentAgainByItself)
{
    startAtHome();
    reachCheck();
    int sent = 0;
    // In these cases the app gets no usable reply although the order may exist: the connection
    // drops or a 502 arrives after the request was carried out, or the reply is cut short. Sending
    // again unasked could make a second order.
    for (const Fault &fault : {Fault::drop().carriedOut(), Fault::status(502).carriedOut(), Fault::truncated()}) {
        sandbox().failNext("CreateOrder", fault);
        tap(kSend);
        see(Target::key("ALERT_TEXT_ORDER_UNCONFIRMED"));
        shot("order-unconfirmed");
        tap(kOk);
        seeScreen(Screens::CHECK);
        // The count grows by exactly one for each tap, to 1, 2 and 3, so no repeat went out behind
        // the alert. The two items stay in the cart for the guest to decide.
        EXPECT_EQ(sandbox().count("CreateOrder"), ++sent);
        EXPECT_EQ(CartManager::shared().amount(), 2);
    }
}

// Only the bank needs the order's id; without it, a cash order is still the order that the server accepted.
TEST_F(Check, AnAcceptedOrderWithoutAnIdIsPaidOnlyInCash)
{
    startSignedIn();
    reachCheck();
    // The reply still counts as accepted, but its item is null, so there is no order id to read
    // from it.
    const Fault withoutId = Fault::patchedData({{"item", QJsonValue()}});
    choosePaySystem(Config::paysytem_alfa);
    sandbox().failNext("CreateOrder", withoutId);
    tap(kSend);
    see(Target::key("ALERT_TEXT_ORDER_UNCONFIRMED"));
    tap(kOk);
    seeScreen(Screens::CHECK);
    // The payment is not even asked for without an id, and the cart is kept because the order
    // counts as unconfirmed.
    EXPECT_EQ(sandbox().count("GetPaymentInfo"), 0);
    EXPECT_GT(CartManager::shared().amount(), 0);

    choosePaySystem(Config::paysytem_cash);
    sandbox().failNext("CreateOrder", withoutId);
    tap(kSend);
    see(Target::key("ALERT_TITLE_orc_400"));
    tap(kOk);
    seeScreen(Screens::MAIN);
    EXPECT_EQ(CartManager::shared().amount(), 0);
}

TEST_F(Check, ARefusedOrderIsExplainedAndCanBeSentAgain)
{
    startAtHome();
    reachCheck();
    tap("50");

    // One error names two products, of which 99999 is not expected in the text: the line seen
    // below ends with the name of product 105. The other error brings the button for signing in.
    sandbox().failNext("CreateOrder", Fault::reply("orc_401", jsonOf(R"({"errors": [
        {"id": "_gone", "description": "Sold out:", "items": [105, 99999]},
        {"id": "_needAuth", "description": "Please sign in."}]})")));
    tap(kSend);
    see("Sold out: " + translate(ProductsManager::shared().getProduct(105).name));
    see(Target::key("popup_info_button_auth"));
    shot("order-errors");
    tap(Target::key("POPUP_INFO_BUTTON_DESTROY"));

    sandbox().failNext("CreateOrder", Fault::reply("orc_402"));
    tap(kSend);
    see(Target::key("ALERT_TEXT_orc_402"));
    tap(kOk);

    // Without errors to name, or with a code that has no answer, the guest stays on the check as it was.
    for (const QString code : {"orc_401", "orc_499"}) {
        sandbox().failNext("CreateOrder", Fault::reply(code));
        tap(kSend);
        // Nothing is expected to appear, so there is nothing to wait for by name. The checks for
        // no toast and no popup mean something only once the app has come to rest.
        waitForRest();
        EXPECT_TRUE(toasts().isEmpty()) << code.toStdString();
        EXPECT_TRUE(PopupLayer::shared().popups().isEmpty()) << code.toStdString();
        EXPECT_EQ(BaseHandler::root().activeScreenId(), Screens::CHECK);
    }

    tap(kSend);
    see(Target::key("ALERT_TITLE_orc_400"));
    // The refused attempts made no orders, and the change of 50 chosen before the first of them is
    // still in the one that was accepted.
    EXPECT_EQ(sandbox().orders().size(), 1);
    EXPECT_EQ(order()["request"].toObject()["shortchange"], "50");
}

TEST_F(Check, ACheckOfAnotherKindOfDeliveryIsNotSent)
{
    startAtHome();
    // The form asks for a courier, but the check comes back for delivery type 3. The app compares
    // the two and holds the order back without a word.
    sandbox().failNext("CreateCheck", Fault::patchedData({{"delivery", QJsonObject{{"id", 3}}}}));
    reachCheck();
    tap(kSend);
    waitForRest();
    EXPECT_EQ(sandbox().count("CreateOrder"), 0);
    EXPECT_TRUE(toasts().isEmpty());
    EXPECT_TRUE(PopupLayer::shared().popups().isEmpty());
}

// A code that the texts of the locale lack shows its alert with an empty text, not another text in its place.
TEST_F(Check, ARefusedOrderWithoutATextInTheLocaleShowsOnlyItsTitle)
{
    startAtHome({.locale = "et_EE"});
    reachCheck();
    sandbox().failNext("CreateOrder", Fault::reply("orc_402"));
    tap(kSend);
    see("Viga");
    // Comparing the whole list of texts proves that nothing else is shown, neither the raw key nor
    // a text from another locale.
    EXPECT_EQ(texts(), (QStringList{"Viga", translate("ALERT_BUTTON_OK")}));
    tap(kOk);
}

TEST_F(Check, ARefusedCheckIsExplained)
{
    startAtHome();
    sandbox().failNext("CreateCheck", Fault::reply("orc_302"));
    // The form is driven by hand here because reachCheck expects to arrive at the check, which a
    // refusal prevents.
    OrderForms form(*this);
    form.open(Config::delivery_type_courier);
    form.fillCourier();
    form.confirm();
    see(Target::key("ALERT_TEXT_orc_302"));
    tap(kOk);

    // The rules change while the form is open, so the same form meets another refusal. It is shown
    // as a popup this time, and the guest remains on the form.
    sandbox().patchRules({{"signInRequired", true}});
    form.confirm();
    see(Target::key("popup_info_title_order_create_error"));
    seeScreen(Screens::ORDER_COURIER);
}

} // namespace
