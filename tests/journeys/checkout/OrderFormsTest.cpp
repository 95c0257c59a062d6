#include "support/journey/OrderForms.h"

#include "core/AppManager.h"
#include "core/Clock.h"
#include "core/Config.h"
#include "core/DateTime.h"
#include "domain/account/User.h"
#include "domain/order/CurrentOrder.h"
#include "support/journey/Journey.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/navigation/ListScreen.h"

#include <QJsonArray>
#include <QQuickItem>

namespace {

constexpr int kCourier = Config::delivery_type_courier;
constexpr int kPickUp = Config::delivery_type_self;
constexpr int kTallinn = 1;
constexpr int kViimsi = 2;
constexpr int kBakery = 13;

const Target kSetTime = Target::key("FRAGMENT_ORDER_COURIER_TIME_RADIO_SET_TIME");
const Target kDateInput = Target::key("screen_ordercourier_prompt_date");
const Target kTimeInput = Target::key("screen_ordercourier_prompt_time");
const Target kCommentInput = Target::key("FRAGMENT_ORDER_ADDITIONAL_PANEL_COMMENT_PROMPT");
const Target kSavedAddresses = Target::key("FRAGMENT_ORDER_ADDRESS_PANEL_BUTTON_ADDRESS");
const Target kPolicyLink = Target::key("fragment_policy_label");

/// The 12th of January 2030 is a Saturday.
QDateTime at(int day, int hour, int minute)
{
    return {QDate(2030, 1, day), QTime(hour, minute)};
}

class OrderFormJourney : public Journey {
protected:
    void setClock(const QDateTime &moment)
    {
        Clock::set(moment);
        AppManager::shared().init();
    }

    /// Opens a picker and turns its first wheel, or any other, by so many rows.
    void pick(const Target &input, int rows, int wheel = 0)
    {
        tap(input);
        turnWheel(scrollTo(Target::ofType("SpinnerList").nth(wheel)), rows);
        tap(Target::key("POPUP_DATE_BUTTON_OK"));
        waitForRest();
    }

    void seeRefusal(const QString &messageKey)
    {
        form.confirm();
        seeToast(translate(messageKey));
    }

    QString textOf(const Target &input) { return shownTextOf(see(input)); }
    bool isMarked(const Target &input) { return see(input)->property("error").toBool(); }

    /// Confirms the form, sends the check as it comes, and gives the order as the server received it.
    QJsonValue order()
    {
        form.confirm();
        seeScreen(Screens::CHECK);
        tap(Target::key("SCREEN_CHECK_BUTTON_APPLY"));
        waitForRequests("CreateOrder");
        return sandbox().lastData("CreateOrder");
    }

    OrderForms form{*this};
};

} // namespace

TEST_F(OrderFormJourney, ACourierOrderCarriesEverythingThatWasEntered)
{
    startAtHome();
    form.open(kCourier);
    shot("courier-form-empty");
    form.fillCourier();
    fill(Target::key("FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_ENTRANCE_PROMPT"), "2");
    fill(Target::key("FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_FLOOR_PROMPT"), "3");
    fill(Target::key("FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_FLAT_PROMPT"), "14");
    fill(Target::key("fragment_order_address_panel_input_struct_prompt"), "B");
    shot("courier-form-filled");
    pick(Target::key("FRAGMENT_ORDER_PERSONS_PANEL_TITLE").nth(1), 9);
    fill(kCommentInput, "Ring twice");
    fill(Target::key("FRAGMENT_ORDER_ADDITIONAL_PANEL_CARD_PROMPT"), "7001");
    fill(Target::key("FRAGMENT_ORDER_ADDITIONAL_PANEL_PROMOCODE_PROMPT"), "WELCOME10");
    tap(Target::key("FRAGMENT_ORDER_ADDITIONAL_PANEL_CHECK_DEAF"));

    tap(kPolicyLink);
    seeScreen(Screens::BROWSER);
    pressBack();
    seeScreen(Screens::ORDER_COURIER);
    waitForRest();
    auto *const shown = qobject_cast<ListScreen *>(BaseHandler::root().navigator().activeScreen());
    EXPECT_EQ(shown->rows()->scrollPosition(), QPointF()) << "the form is built anew from its top";
    scrollTo(kCommentInput);
    EXPECT_EQ(textOf(kCommentInput), "Ring twice");
    shot("courier-form-end");

    const QJsonValue sent = order();
    EXPECT_EQ(sent["client"], jsonOf(R"({"name": "Mara Lind", "phone": "+75550107788"})"));
    EXPECT_EQ(sent["city"]["id"], kTallinn);
    QJsonObject address = sent["deliveryDetails"]["address"].toObject();
    EXPECT_EQ(address.take("street")["id"], 1);
    EXPECT_EQ(
        address,
        jsonOf(R"({"house": "12", "entrance": "2", "floor": "3", "flat": "14", "structure": "B", "intercom": ""})"));
    EXPECT_EQ(sent["isDeliveryAsap"], true);
    EXPECT_EQ(sent["orderTime"]["to"], "");
    EXPECT_EQ(sent["persons"], "10+");
    EXPECT_EQ(sent["comment"], "Ring twice");
    EXPECT_EQ(sent["discontCard"]["name"], "7001");
    EXPECT_EQ(sent["promoCode"], "WELCOME10");
    EXPECT_EQ(sent["isDeaf"], true);
    EXPECT_EQ(sandbox().orders().value(0)["paySystem"], Config::paysytem_cash);
}

TEST_F(OrderFormJourney, TheAddressWithItsIntercomOutlastsARestartButTheCommentDoesNot)
{
    const auto enableIntercom = [] {
        QJsonObject edition = Config::edition();
        edition["isEnabledIntercom"] = true;
        Config::setEdition(edition);
    };
    const Target intercom = Target::key("fragment_order_address_panel_input_intercom_prompt");
    inEarlierRun([&] {
        enableIntercom();
        startAtHome();
        form.open(kCourier);
        form.fillCourier();
        fill(intercom, "14K");
        fill(kCommentInput, "Ring twice");
        form.confirm();
        seeScreen(Screens::CHECK);
    });

    enableIntercom();
    launch();
    seeScreen(Screens::MAIN);
    form.open(kCourier);
    EXPECT_EQ(textOf(intercom), "14K");
    const QJsonValue sent = order();
    const QJsonValue first = sandbox().requests("CreateCheck").first().value("data");
    for (const char *member : {"client", "city", "deliveryDetails"})
        EXPECT_EQ(sent[member], first[member]) << member;
    EXPECT_EQ(sent["deliveryDetails"]["address"]["intercom"], "14K");
    EXPECT_EQ(sent["comment"], "");
}

TEST_F(OrderFormJourney, ACourierComesAtASetTime)
{
    startAtHome();
    setClock(at(12, 12, 0));
    form.open(kCourier);
    form.fillCourier();
    tap(kSetTime);
    // The Old Town's courier lead time is 30 minutes, its pick-up lead time 25.
    EXPECT_EQ(textOf(kTimeInput), "12:30");
    pick(kDateInput, 2);
    pick(kTimeInput, -3);
    shot("courier-form-set-time");

    const QJsonValue sent = order();
    EXPECT_EQ(sent["isDeliveryAsap"], false);
    EXPECT_EQ(sent["orderTime"]["to"], DateTime::getUtcTimestampFromDate(at(14, 9, 30)));
}

TEST_F(OrderFormJourney, MissingInputsAreMarkedAtTheConfirm)
{
    startAtHome();
    form.open(kCourier);
    seeRefusal("TOAST_CITY_IS_NOT_SELECTED");
    EXPECT_FALSE(isMarked(OrderForms::kNameInput));

    form.chooseCity(kTallinn);
    fill(OrderForms::kPhoneInput, "755501077");
    seeRefusal("TOAST_ORDER_FILL_INPUT_ERRORS");
    for (const Target &input :
         {OrderForms::kNameInput, OrderForms::kPhoneInput, OrderForms::kStreetInput, OrderForms::kHouseInput})
        EXPECT_TRUE(isMarked(input)) << input.description().toStdString();
    shot("courier-form-errors");

    form.fillCourier("");
    EXPECT_FALSE(isMarked(OrderForms::kNameInput));
    seeRefusal("TOAST_ORDER_HOUSE_IS_REQUIRED");
    EXPECT_EQ(sandbox().count("Geocode"), 0);
    fill(OrderForms::kNameInput, "");
    EXPECT_FALSE(isMarked(OrderForms::kNameInput)) << "only a confirm marks an input";
    fill(OrderForms::kNameInput, OrderForms::kName);

    fill(OrderForms::kHouseInput, "12");
    doubleTap(Target::key("SCREEN_ORDER_SELF_POINT_BOTTOM_PANEL_BUTTON"));
    seeScreen(Screens::CHECK);
    EXPECT_EQ(sandbox().count("Geocode"), 1);
}

TEST_F(OrderFormJourney, ACityWhoseNameTheTextsLackIsMarkedAndGeocodedWithoutIt)
{
    startAtHome();
    form.open(kCourier);
    form.fillCourier();
    // As kept from a run whose texts still held the name.
    CurrentOrder::setCity(MCity{.id = kTallinn, .name = "city.renamed"});
    form.confirm();
    EXPECT_TRUE(isMarked(OrderForms::kCityInput));
    EXPECT_FALSE(isMarked(OrderForms::kStreetInput));
    seeScreen(Screens::CHECK);
    EXPECT_EQ(sandbox().lastData("Geocode")["address"], ", " + translate("Amber Street") + ", 12");
}

TEST_F(OrderFormJourney, InACityWithoutStreetsTheGuestTypesOne)
{
    startAtHome();
    form.open(kCourier);
    form.fillCourier();
    form.chooseCity(kViimsi);
    EXPECT_EQ(textOf(OrderForms::kStreetInput), "");
    fill(OrderForms::kStreetInput, "Pine Shore Road");

    const QJsonValue sent = order();
    EXPECT_EQ(sent["city"]["id"], kViimsi);
    EXPECT_EQ(sent["deliveryDetails"]["address"]["street"],
              jsonOf(R"({"id": 0, "name": "Pine Shore Road", "cityId": 0})"));
}

TEST_F(OrderFormJourney, ASignedInGuestTakesASavedAddress)
{
    sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"streets", QJsonArray()}});
    startSignedIn();
    waitForReplies();
    form.open(kCourier);
    fill(Target::key("FRAGMENT_ORDER_ADDRESS_PANEL_INPUT_FLAT_PROMPT"), "99");
    shot("courier-form-signed-in");
    tap(kSavedAddresses);
    shot("courier-form-saved-addresses");
    tap("Pine Shore Road, " + translate("ORDER_HISTORY_ADDRESS_HOUSE") + " 8");
    waitForRest();

    User::setAddressHistory({});
    tap(kSavedAddresses);
    see(Target::key("ALERT_TITLE_NO_SAVED_ADDRESSES_FOUND"));
    tap(Target::key("ALERT_BUTTON_DESTROY"));

    const QJsonValue sent = order();
    EXPECT_EQ(sent["client"], jsonOf(R"({"name": "Maria Tamm", "phone": "+75550101234"})"));
    EXPECT_EQ(sent["deliveryDetails"]["address"]["flat"], "");
    EXPECT_EQ(sandbox().lastData("Geocode")["address"], translate("Viimsi") + ", Pine Shore Road, 8");
}

TEST_F(OrderFormJourney, APickAnsweredAfterTheFormWasLeftIsStillKept)
{
    startAtHome();
    form.open(kCourier);
    tap(Target::key("FRAGMENT_ORDER_PERSONS_PANEL_TITLE").nth(1));
    BaseHandler::root().popScreen();
    waitForRest();
    turnWheel(scrollTo(Target::ofType("SpinnerList")), 2);
    tap(Target::key("POPUP_DATE_BUTTON_OK"));
    waitForRest();
    EXPECT_EQ(CurrentOrder::persons(), "3");
}

TEST_F(OrderFormJourney, PickUpNeedsAPointThatIsOpen)
{
    startAtHome();
    setClock(at(12, 12, 0));
    form.open(kPickUp);
    shot("pick-up-form-empty");
    seeRefusal("TOAST_ORDER_NAME_IS_REQUIRED");
    form.fillContact();
    tap(OrderForms::kPointInput);
    seeToast(translate("TOAST_CITY_IS_NOT_SELECTED"));
    form.chooseCity(kViimsi);
    tap(OrderForms::kPointInput);
    seeToast(translate("TOAST_SELF_DELIVERY_IS_NOT_ENABLED_FOR_SELECTED_CITY"));
    form.chooseCity(kTallinn);
    tap(kDateInput);
    seeToast(translate("TOAST_ORDER_POINT_IS_REQUIRED"));

    form.choosePoint(kBakery);
    shot("pick-up-form-filled");
    pick(kDateInput, 1);
    seeRefusal("TOAST_ORDER_TIME_IS_INCORRECT");
    pick(kDateInput, 1);

    const QJsonValue sent = order();
    EXPECT_EQ(sent["delivery"]["id"], kPickUp);
    EXPECT_EQ(sent["deliveryDetails"]["point"]["id"], kBakery);
    EXPECT_EQ(sent["deliveryDetails"]["time"], DateTime::getUtcTimestampFromDate(at(14, 12, 25)));
}

TEST_F(OrderFormJourney, ThePickerRefusesATimeOutsideTheHoursAndNamesThem)
{
    QJsonArray points = sandbox().accountData()["points"].toArray();
    sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"points", QJsonArray{points.last()}}});
    startAtHome();
    setClock(at(14, 18, 0));
    form.open(kPickUp);
    form.chooseCity(kTallinn);
    pick(kTimeInput, 1);
    seeToast("08:00-19:00");
    shot("pick-up-form-hours");
    EXPECT_EQ(textOf(kTimeInput), "18:25");
}

TEST_F(OrderFormJourney, AFormLeftOpenNeverSendsATimeInThePast)
{
    startAtHome();
    setClock(at(12, 12, 0));
    form.open(kCourier);
    form.fillCourier();
    tap(kSetTime);
    // Closer than the lead time, but still to come.
    setClock(at(12, 12, 10));
    form.confirm();
    seeScreen(Screens::CHECK);
    // To the minute: the seconds are those of the clock when the time was set.
    const QString sentTime = QJsonValue(sandbox().lastData("CreateCheck"))["orderTime"]["to"].toString();
    EXPECT_EQ(sentTime.left(16), DateTime::getUtcTimestampFromDate(at(12, 12, 30)).left(16));
    pressBack();
    seeScreen(Screens::ORDER_COURIER);

    // Past the full minute, so that the earliest time rounds up whether or not the clock has ticked.
    setClock(at(12, 13, 0).addSecs(1));
    seeRefusal("TOAST_ORDER_TIME_IS_INCORRECT");
    EXPECT_EQ(sandbox().count("Geocode"), 1);
    EXPECT_EQ(textOf(kTimeInput), "12:40") << "a refused confirm changes nothing";

    pick(kTimeInput, 1);
    EXPECT_EQ(order()["orderTime"]["to"], DateTime::getUtcTimestampFromDate(at(12, 14, 31)));
}
