/*
 * Checks the order record composed at checkout, the choice of pay system and change, and the lead
 * time of a delivery. The fixture fills shared managers and the static checkout form; a test then
 * feeds JSON to the check or alters the form, and reads the result from getOrderToCreate() or
 * composeOrderRecord(). This state is global to the process, so the fixture's constructor sets it
 * up again before the body of a test that uses it.
 */
#include "core/AppManager.h"
#include "core/Clock.h"
#include "core/Config.h"
#include "core/Json.h"
#include "domain/account/User.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/SettingsManager.h"
#include "domain/order/CurrentCheckManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/order/OrderRecord.h"
#include "domain/place/Place.h"
#include "support/SampleAccount.h"

namespace {

struct Order : testing::Test {
    Order()
    {
        AppManager::shared().init();
        openSampleCatalogue();
        CartManager::shared().add(ProductsManager::shared().getProduct(101), {}, 1, true);
        CurrentOrder::setDataFromSave(jsonOf(R"({"city": {"id": 1, "name": "city"}, "street": "Quay", "house": "5",
            "flat": "2", "name": "Ann", "phone": "7 (900) 123", "discontCard": "D1", "deafMode": true,
            "point": {"id": 3, "cityId": 1, "name": "point"}})"));
        // 21:30 at three hours ahead of UTC is 18:30 UTC, which is how the courier record carries
        // it; the pick-up time, 600 seconds later, goes out as 18:40.
        const QDateTime evening({2030, 5, 6}, {21, 30}, Qt::OffsetFromUTC, 3 * 3600);
        CurrentOrder::setDeliveryTimeDate(evening);
        CurrentOrder::setSelfTimeDate(evening.addSecs(600));
    }

    CurrentCheckManager &check = CurrentCheckManager::shared();
};

} // namespace

TEST_F(Order, CourierRecord)
{
    check.add(jsonOf(R"({"delivery": {"id": 1, "name": "Courier"}, "paysystems": [{"id": 1, "name": "Cash"}]})"));
    check.setShortchange("500");
    CurrentOrder::setComment("Ring");
    User::setIsDeliveryAsap(false);
    User::setGeoPositionByAddress("Harbour, Quay, 5", GeocodeMatch::fromJson(jsonOf(R"({"place_id": "p"})")));

    QJsonObject order = check.getOrderToCreate().value();
    // take() removes the products, so the comparison below covers the whole rest of the record
    // without spelling out a product.
    EXPECT_EQ(order.take("products")[0]["id"], 101);
    EXPECT_EQ(order, jsonOf(R"({"analytics": {"fromRecommended": [101]}, "city": {"id": 1, "name": "city"},
        "client": {"phone": "+7900123", "name": "Ann"}, "comment": "Ring", "promoCode": "", "currency": "EUR",
        "delivery": {"id": 1, "name": "Courier"}, "discontCard": {"name": "D1"}, "isDeaf": true, "persons": "1",
        "paysystem": {"id": 1, "name": "Cash"}, "presents": [], "shortchange": "500", "isDeliveryAsap": false,
        "orderTime": {"to": "2030-05-06 18:30:00"}, "deliveryDetails": {"location": {"place_id": "p"}, "address": {
            "street": {"id": 0, "name": "Quay", "cityId": 0}, "house": "5", "intercom": "", "entrance": "",
            "floor": "", "flat": "2", "structure": ""}}})"));
}

TEST_F(Order, AsSoonAsPossibleSendsNoTimeAndOnlyAGeocodedAddressALocation)
{
    const auto member = [](const char *key) { return composeOrderRecord(1)->value(key).toObject(); };
    EXPECT_EQ(member("orderTime"), jsonOf(R"({"to": ""})"));

    // An address looked up without a match gives the text "custom". Once the house becomes 5a, the
    // form no longer equals that address and the location is left out.
    User::setGeoPositionByAddress(CurrentOrder::getAddressName(), std::nullopt);
    EXPECT_EQ(member("deliveryDetails").value("location"), "custom");
    CurrentOrder::setHouse("5a");
    EXPECT_FALSE(member("deliveryDetails").contains("location"));
}

TEST_F(Order, TheAddressToGeocodeNamesTheCityAsTheFormShowsIt)
{
    // The saved city is called "city", yet the address says Harbour, so the name does not come
    // from the saved record. City 9 yields an empty name although it brings one of its own.
    EXPECT_EQ(CurrentOrder::getAddressName(), "Harbour, Quay, 5");
    CurrentOrder::setCity(MCity{.id = 9, .name = "Keila"});
    EXPECT_EQ(CurrentOrder::getAddressName(), ", Quay, 5");
}

TEST_F(Order, PickUpRecordHasNothingOfTheCourier)
{
    const QJsonObject asked = composeOrderRecord(2).value();
    EXPECT_EQ(asked.keys().join(' '),
              "analytics city client delivery deliveryDetails persons presents products promoCode");
    EXPECT_EQ(asked["deliveryDetails"], jsonOf(R"({"point": {"id": 3, "cityId": 1}, "time": "2030-05-06 18:40:00"})"));

    // The bare record above has no card; getOrderToCreate() is what adds it. For delivery type 3
    // it yields no order at all.
    check.add(jsonOf(R"({"delivery": {"id": 2}})"));
    EXPECT_EQ(check.getOrderToCreate()->value("discontCard")["name"], "D1");
    check.add(jsonOf(R"({"delivery": {"id": 3}})"));
    EXPECT_FALSE(check.getOrderToCreate());
}

TEST_F(Order, PaySystemAndChange)
{
    // A pay system of id 0 is none that the app takes, not cash.
    check.add(jsonOf(R"({"paysystems": [{"id": 16}, {"id": 3}, {"id": 0}, {"id": "1"}]})"));
    ASSERT_EQ(check.paysystems().size(), 2);
    EXPECT_EQ(check.paysystem().id, 16);

    check.setShortchange("1000");
    // The stored change survives the move to the second pay system and is cleared by the move back
    // to 16.
    check.setPaysystem(check.paysystems()[1]);
    EXPECT_EQ(check.getCurrentPaysystemIndex(), 1);
    EXPECT_EQ(check.getCurrentShortChangeIndex(), 2);
    check.setPaysystem(check.paysystems()[0]);
    EXPECT_EQ(check.shortchange(), "");

    check.setShortchange("700");
    EXPECT_EQ(check.getCurrentShortChangeIndex(), 0);
    // With nothing usable in the list, pay system 1 is the choice, its index is -1 because the
    // list does not hold it, and the stored change is dropped.
    check.add(jsonOf(R"({"paysystems": [{"id": 4}]})"));
    EXPECT_EQ(check.paysystem().id, 1);
    EXPECT_EQ(check.getCurrentPaysystemIndex(), -1);
    EXPECT_EQ(check.shortchange(), "");

    // The index is the position in this list plus one: the empty amount stands at position 1 and
    // gives 2, which leaves 0 free to mean no choice.
    SettingsManager::shared().orderShortChangeValues = {"500", ""};
    EXPECT_EQ(check.getCurrentShortChangeIndex(), 2) << "an empty amount is chosen while no change is stored";
}

TEST_F(Order, TimesKeepTheOwnersLeadTime)
{
    Config::setEdition(jsonOf(R"({"deliveryOrderTime": {"5": 60}})"));
    Place::setOwnerInfo({.id = "5"});
    const QDateTime now = Clock::now();
    // Minutes from now, before and after the call. With the check on, 65 stays and 55 is raised to
    // 60; with it off, or with no time stored, the time is set to 60 afresh.
    const struct {
        std::optional<int> before;
        bool check;
        int after;
    } cases[] = {{65, true, 65}, {55, true, 60}, {65, false, 60}, {std::nullopt, true, 60}};
    for (const auto &row : cases) {
        CurrentOrder::setDeliveryTimeDate(row.before ? std::optional(now.addSecs(*row.before * 60)) : std::nullopt);
        CurrentOrder::initCourierTime(row.check);
        EXPECT_EQ(now.secsTo(*CurrentOrder::deliveryTimeDate()) / 60, row.after) << &row - cases;
    }

    // The result is the given time minus the earliest allowed one, so now gives -3600. For
    // delivery type 2, 3600 gives 2400: the lead there is 1200 seconds, not the 60 minutes set
    // above. The tolerance covers the running clock.
    EXPECT_NEAR(CurrentOrder::getMinDeliveryTimeValueAsWorkTime(now), -3600, 30);
    CurrentOrder::setDeliveryId(2);
    EXPECT_NEAR(CurrentOrder::getMinDeliveryTimeValueAsWorkTime(now.addSecs(3600)), 2400, 30);
}

TEST(PaymentState, OnlyAPlainZeroCountsAsPaid)
{
    for (const char *status : {"0", R"("0")"})
        EXPECT_TRUE(PaymentInfo::fromJson({{"status", Json::parse(status)}}).isPaid()) << status;
    // A lenient conversion to a number could turn null, false, 0.5 or an empty text into 0 and so
    // report an unpaid order as paid.
    for (const char *status : {"null", "false", R"("")", R"("error")", "0.5", "1", "[]"})
        EXPECT_FALSE(PaymentInfo::fromJson({{"status", Json::parse(status)}}).isPaid()) << status;
    EXPECT_FALSE(PaymentInfo::fromJson({}).isPaid());
    EXPECT_TRUE(PaymentInfo::fromJson({{"status", "2"}}).isRefused());
}

TEST_F(Order, EntriesOfAnotherKindGiveTheirDefaults)
{
    check.add(jsonOf(R"({"warnings": ["Out of stock", {"id": "w1", "description": "Late"}], "products": [7]})"));
    ASSERT_EQ(check.warnings().size(), 2);
    EXPECT_EQ(check.warnings()[0].description, "");
    EXPECT_EQ(check.warnings()[1].description, "Late");

    // Values of the wrong kind do not leave the fixture's house 5 and flat 2 standing, nor is 7
    // turned into text: both fields become empty.
    CurrentOrder::setDataFromSave(jsonOf(R"({"house": true, "flat": 7, "entrance": "2"})"));
    EXPECT_EQ(CurrentOrder::house(), "");
    EXPECT_EQ(CurrentOrder::flat(), "");
    EXPECT_EQ(CurrentOrder::entrance(), "2");
}
