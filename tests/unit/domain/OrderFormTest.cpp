/*
 * Checks the order form: which delivery times are acceptable, what the defaults fill in or leave
 * alone, how a change of city affects the address, and which fields are reported as faulty. A test
 * loads sample cities, streets and points into Place, sets the clock, fills CurrentOrder and then
 * calls OrderTime or OrderForm. These steps build on each other, because the order looks its city,
 * street and point up in the loaded data and takes its time from the clock. Most of the state is
 * shared, so tests with several rows set up again what they depend on.
 */
#include "domain/order/OrderForm.h"

#include "core/Config.h"
#include "domain/account/User.h"
#include "domain/catalogue/AddressManager.h"
#include "domain/catalogue/SettingsManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/order/OrderTime.h"
#include "domain/place/Place.h"
#include "support/SampleAccount.h"
#include "support/TestSupport.h"

using Field = OrderForm::Field;

namespace {

constexpr int kCourier = Config::delivery_type_courier;
constexpr int kPickUp = Config::delivery_type_self;
constexpr int kMonday = 1;
constexpr int kSunday = 7;

QDateTime at(const char *time, int day = kMonday)
{
    // Days count from Monday, 1 January 2024, so 7 is a Sunday and 2 a Tuesday.
    return {QDate(2024, 1, day), QTime::fromString(time, "HH:mm")};
}

/// Open on every day but Sunday.
QJsonObject point(int id, int cityId, const char *from, const char *to)
{
    QJsonArray days;
    // The stored week begins with Sunday, so index 0 is the closed day.
    for (int day = 0; day < 7; ++day)
        days.append(QJsonObject{{"isWorking", day != 0}, {"from", from}, {"to", to}});
    return {{"id", id}, {"cityId", cityId}, {"isDeliveryPoint", true}, {"isSelfPoint", true}, {"worktime", days}};
}

/// Three cities. The first has street 7 and points 11 and 12, the second has point 21.
void openAccount(const QList<int> &courierCities = {1, 2})
{
    QJsonArray cities;
    for (const int id : {1, 2, 3}) {
        // Pick-up is offered in all three cities; courierCities decides only where a courier is
        // offered as well.
        QJsonArray deliveries{QJsonObject{{"id", kPickUp}}};
        if (courierCities.contains(id))
            deliveries.append(QJsonObject{{"id", kCourier}});
        cities.append(QJsonObject{{"id", id}, {"name", "city"}, {"deliveries", deliveries}});
    }
    Place::setOwnerInfo({.jsonVersion = 2});
    Place::setData(QJsonObject{
        {"cities", cities},
        {"streets", QJsonArray{jsonOf(R"({"id": 7, "name": "street", "cityId": 1})")}},
        {"points",
         QJsonArray{point(11, 1, "10:00", "20:00"), point(12, 1, "10:00", "22:00"), point(21, 2, "10:00", "20:00")}},
    });
}

void fillValidOrder(int deliveryId)
{
    CurrentOrder::setDeliveryId(deliveryId);
    CurrentOrder::setName("Ann");
    CurrentOrder::setPhone("1234567890");
    // City, street and point are looked up by id, so openAccount must have run before.
    CurrentOrder::setCity(AddressManager::shared().getCityById(1));
    CurrentOrder::setStreet(AddressManager::shared().getStreetById(7));
    CurrentOrder::setHouse("1");
    CurrentOrder::setFlat("2");
    CurrentOrder::setPoint(Place::getPointById(11));
    // Picks a time from the current clock, 12:20 when it is 12:00. A test that depends on the time
    // has to set the clock before this call.
    OrderTime::keepAhead();
}

} // namespace

TEST(OrderTime, ASetTimeIsSentOnlyWithinTheHoursAndNearlyTheLeadTimeAhead)
{
    // Pick-up follows the chosen point 11, which closes at 20:00: 19:59 passes and 20:00 does not.
    // A courier may come within the hours of all points together, so 22:00, the closing of point
    // 12, still passes. As for the lead, 12:14 is too soon for pick-up at 12:00, but not for a
    // courier.
    const struct {
        QDateTime time;
        bool byCourier, byPickUp;
    } cases[] = {
        {at("11:00"), false, false}, {at("12:14"), true, false},           {at("12:16"), true, true},
        {at("19:59"), true, true},   {at("20:00"), true, false},           {at("22:00"), true, false},
        {at("22:01"), false, false}, {at("13:00", kSunday), false, false},
    };
    openAccount();
    setClock(at("12:00"));
    CurrentOrder::setPoint(Place::getPointById(11));
    for (const auto &row : cases) {
        SCOPED_TRACE(&row - cases);
        // Both times are set to the same value, so that switching the delivery type below changes
        // nothing but the rule applied.
        CurrentOrder::setDeliveryTimeDate(row.time);
        CurrentOrder::setSelfTimeDate(row.time);
        CurrentOrder::setDeliveryId(kCourier);
        EXPECT_EQ(OrderTime::isAcceptable(), row.byCourier);
        CurrentOrder::setDeliveryId(kPickUp);
        EXPECT_EQ(OrderTime::isAcceptable(), row.byPickUp);
    }
}

TEST(OrderTime, DayAndTimeOfDayAreChosenApart)
{
    openAccount();
    setClock(at("12:00"));
    for (const int type : {kCourier, kPickUp}) {
        SCOPED_TRACE(type);
        CurrentOrder::setDeliveryId(type);
        // Neither type has a time yet. That this also holds for pick-up in the second round shows
        // that the courier's time from the first is kept apart.
        EXPECT_FALSE(OrderTime::isAcceptable());
        OrderTime::keepAhead();
        // The day changes even to a closed one and keeps the time of day. A time on that day is
        // then refused, and the value stays at 12:20.
        OrderTime::setDay(at("00:00", kSunday).date());
        EXPECT_FALSE(OrderTime::setTimeOfDay({13, 0}));
        EXPECT_EQ(OrderTime::value(), at("12:20", kSunday));

        OrderTime::setDay(at("00:00", 2).date());
        EXPECT_FALSE(OrderTime::setTimeOfDay({9, 59}));
        // Opening time itself is accepted, and the value read below is 10:00, without the 30
        // seconds.
        EXPECT_TRUE(OrderTime::setTimeOfDay({10, 0, 30}));
        // A time that is still ahead must survive this call unchanged.
        OrderTime::keepAhead();
        EXPECT_EQ(OrderTime::value(), at("10:00", 2));

        // Back on the current day, 10:00 has already passed at 12:00, so keepAhead moves it to
        // 12:20.
        OrderTime::setDay(at("00:00").date());
        OrderTime::keepAhead();
        EXPECT_EQ(OrderTime::value()->toString("d HH:mm"), "1 12:20");
    }
}

TEST(OrderForm, DefaultsKeepTheAddressAndThePoint)
{
    // Courier defaults clear a city that offers no courier, such as 3 in the third row, and do not
    // pick another, not even when just one is left. Pick-up defaults keep the city as it is and do
    // not derive one from the point: city 0 with point 11 stays 0. Street and point stay untouched
    // in all rows.
    const struct {
        int type;
        QList<int> courierCities;
        int city, point;
        int expectedCity, expectedStreet, expectedPoint;
    } cases[] = {
        {kCourier, {1, 2}, 1, 11, 1, 7, 11}, {kCourier, {1, 2}, 0, 0, 0, 7, 0}, {kCourier, {1, 2}, 3, 21, 0, 7, 21},
        {kCourier, {1}, 0, 0, 0, 7, 0},      {kCourier, {2}, 1, 11, 0, 7, 11},  {kCourier, {}, 1, 0, 0, 7, 0},
        {kPickUp, {1}, 1, 0, 1, 7, 0},       {kPickUp, {1}, 1, 12, 1, 7, 12},   {kPickUp, {1}, 2, 11, 2, 7, 11},
        {kPickUp, {1}, 0, 11, 0, 7, 11},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(&row - cases);
        openAccount(row.courierCities);
        fillValidOrder(row.type);
        CurrentOrder::setCity(AddressManager::shared().getCityById(row.city));
        CurrentOrder::setPoint(Place::getPointById(row.point));
        row.type == kCourier ? OrderForm::applyCourierDefaults() : OrderForm::applyPickUpDefaults();
        EXPECT_EQ(CurrentOrder::city().id, row.expectedCity);
        EXPECT_EQ(CurrentOrder::street().id, row.expectedStreet);
        EXPECT_EQ(CurrentOrder::point().id, row.expectedPoint);
    }
}

TEST(OrderForm, AChangeOfCityDropsThePointAndAListedStreetButNotATypedOne)
{
    openAccount();
    fillValidOrder(kCourier);
    // The result tells whether the city changed; choosing the current one again, as further down,
    // gives false.
    EXPECT_TRUE(OrderForm::chooseCity(2));
    EXPECT_EQ(CurrentOrder::street(), MStreet());
    EXPECT_EQ(CurrentOrder::point().id, 0);
    EXPECT_EQ(CurrentOrder::house(), "1");

    // Typing keeps what the street carries besides its name, such as the city of a saved address.
    fillValidOrder(kCourier);
    // A street without an id was typed and not picked from the list, so it has to outlive the
    // change of city.
    CurrentOrder::setStreet(MStreet{.name = "Shore Rd", .cityId = 1});
    OrderForm::setText(Field::Street, "Shore Road");
    EXPECT_FALSE(OrderForm::chooseCity(1));
    EXPECT_TRUE(OrderForm::chooseCity(2));
    // The new name is there, and the street still carries city 1 although the order is now in city
    // 2.
    EXPECT_EQ(CurrentOrder::street(), (MStreet{.name = "Shore Road", .cityId = 1}));
}

TEST(OrderForm, TheProfileFillsOnlyWhatIsEmptyUnlessTheEditionLocksThePhone)
{
    openAccount();
    signInSampleGuest();
    User::setClient({.name = "Maria", .phone = "70001112233"});
    // The name is set before the defaults run, so the profile's "Maria" must not replace it.
    CurrentOrder::setName("Ann");
    OrderForm::applyCourierDefaults();
    EXPECT_EQ(CurrentOrder::name(), "Ann");
    EXPECT_EQ(CurrentOrder::phone(), "79001234567");

    // With this setting the profile's phone replaces the one already in the order. The pick-up
    // defaults obey it too.
    Config::setEdition({{"orderCourierSavePhoneNumberFromProfile", true}});
    OrderForm::applyPickUpDefaults();
    EXPECT_EQ(CurrentOrder::phone(), "70001112233");
}

TEST(OrderForm, Faults)
{
    // Each row damages a valid order and lists the faults expected for each delivery type. A
    // single space counts as filled in, a phone of nine digits is too short where ten pass, and an
    // empty flat matters only when the settings require one. The time chosen is 12:20, so a clock
    // at 13:00 makes it past. Pick-up always reports that, a courier only when delivery as soon as
    // possible is switched off.
    const struct {
        void (*spoil)();
        QList<Field> byCourier, byPickUp;
    } cases[] = {
        {[] {}, {}, {}},
        {[] { CurrentOrder::setName(""); }, {Field::Name}, {Field::Name}},
        {[] { CurrentOrder::setName(" "), CurrentOrder::setHouse(" "); }, {}, {}},
        {[] { CurrentOrder::setPhone("123456789"); }, {Field::Phone}, {Field::Phone}},
        {[] { CurrentOrder::setName({}), CurrentOrder::setCity({}); }, {Field::City}, {Field::Name, Field::City}},
        {[] { CurrentOrder::setStreet({}), CurrentOrder::setHouse({}); }, {Field::Street, Field::House}, {}},
        {[] { CurrentOrder::setFlat({}); }, {}, {}},
        {[] { CurrentOrder::setFlat({}), SettingsManager::shared().isRequiredOrderFlat = true; }, {Field::Flat}, {}},
        {[] { CurrentOrder::setPoint({}); }, {}, {Field::Point}},
        {[] { CurrentOrder::setSelfTimeDate(std::nullopt); }, {}, {}},
        {[] { setClock(at("13:00")); }, {}, {Field::Time}},
        {[] { setClock(at("13:00")), User::setIsDeliveryAsap(false); }, {Field::Time}, {Field::Time}},
        {[] { setClock(at("12:10")), User::setIsDeliveryAsap(false); }, {}, {Field::Time}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(&row - cases);
        for (const int type : {kCourier, kPickUp}) {
            openAccount();
            SettingsManager::shared().isRequiredOrderHouse = true;
            setClock(at("12:00"));
            fillValidOrder(type);
            // Runs last, because some rows move the clock on after fillValidOrder has picked a
            // time at 12:00. Moved earlier, keepAhead would simply choose a later time and no
            // fault would arise.
            row.spoil();
            if (type == kCourier)
                EXPECT_EQ(OrderForm::courierFaults(), row.byCourier);
            else
                EXPECT_EQ(OrderForm::pickUpFaults(), row.byPickUp);
        }
    }
}
