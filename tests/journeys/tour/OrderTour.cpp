/*
 * Walks through the checkout twice, by courier up to the accepted order and by pick-up up to the
 * bank page. Faults set in the sandbox just before a tap hold or refuse the next request of that
 * name, which brings up states that would pass too quickly or not occur at all. A fault hits one
 * request, so the same button works when it is tapped again.
 */
#include "Tour.h"

#include "core/Config.h"
#include "domain/order/CurrentCheckManager.h"
#include "support/journey/OrderForms.h"

namespace {

constexpr int kTallinn = 1;
const Target kSend = Target::key("SCREEN_CHECK_BUTTON_APPLY");

class OrderTour : public Tour {
protected:
    // googletest makes a new fixture for each test, so the two walks do not share this object.
    OrderForms form{*this};
};

} // namespace

TEST_F(OrderTour, Courier)
{
    startAtHome();
    form.open(Config::delivery_type_courier);
    picture("courier-form");
    form.chooseCity(kTallinn);
    // Only the city is chosen so far, so confirming has to end in the toast about missing input.
    form.confirm();
    seeToast(translate("TOAST_ORDER_FILL_INPUT_ERRORS"));
    // Not picture(), which would wait until the toast is gone.
    shot("courier-form-errors");

    // The "100" leads to several matching addresses after the next confirm(), and the walk then
    // picks the one with 100a.
    form.fillCourier("100");
    tap(OrderForms::kStreetInput);
    picture(Target::key("DRAWER_SEARCH_INPUT_PROMPT_SEARCH"), "search-drawer");
    pressBack();
    tapKey("FRAGMENT_ORDER_COURIER_TIME_RADIO_SET_TIME");
    tap(Target::key("FRAGMENT_ORDER_PERSONS_PANEL_TITLE").nth(1));
    picture(Target::ofType("PickerView"), "picker-list");
    pressBack();
    tapKey("screen_ordercourier_prompt_time");
    picture(Target::ofType("PickerView"), "picker-time");
    pressBack();
    tapKey("FRAGMENT_ORDER_COURIER_TIME_RADIO_ASAP");
    scrollTo(Target::key("fragment_policy_label"));
    picture("courier-form-end");

    form.confirm();
    tap(Target::containing(" 100a, "));
    seeTiles();
    picture("address-matches");
    tapKey("popup_geocode_many_results_button_apply");
    picture(Screens::CHECK, "check");

    // The stalled reply keeps the busy view up for as long as the shot takes. Only release() lets
    // the order go through to the alert.
    sandbox().failNext("CreateOrder", Fault::stall());
    tap(kSend);
    see(Target::ofType("BusyView"));
    shotAtOnce("busy");
    sandbox().release();
    picture(Target::key("ALERT_TITLE_orc_400"), "order-accepted");
}

TEST_F(OrderTour, PickUp)
{
    startAtHome();
    form.open(Config::delivery_type_self);
    form.fillPickUp();
    picture("pick-up-form");
    form.confirm();
    seeScreen(Screens::CHECK);

    // With this error the popup offers to sign in. The walk closes it instead and sends again from
    // the same check.
    const QJsonObject error{{"id", "_needAuth"}, {"description", translate("toast_s151")}};
    sandbox().failNext("CreateOrder", Fault::reply("orc_401", {{"errors", QJsonArray{error}}}));
    tap(kSend);
    picture(Target::key("popup_info_button_auth"), "order-refused");
    tapKey("POPUP_INFO_BUTTON_DESTROY");

    const QList<MPaysystem> &offered = CurrentCheckManager::shared().paysystems();
    tap(QString(std::ranges::find(offered, Config::paysytem_alfa, &MPaysystem::id)->name).replace(' ', '\n'));
    // Only the request for the payment form fails, and only once, so repeating the payment leads
    // to the bank page.
    sandbox().failNext("GetPaymentForm", Fault::reply("ps_alfabank_602"));
    tap(kSend);
    picture(Target::key("ALERT_BUTTON_REPEAT_PAY"), "payment-failed");
    tapKey("ALERT_BUTTON_REPEAT_PAY");
    seeWebPage("/bank/");
    picture("bank-page");
}
