/*
 * Checks how an owner's account data is loaded and what is answered from it: delivery types,
 * points, statuses, franchises, holder settings and the policy address. The owner's info is set
 * first, then the data, which passes through the catalogue and comes back completed; the answers
 * are read from static methods of Place and from shared managers. Delivery types and work times
 * are derived on top of that, depending on the owner's format version. The last test repeats the
 * loading with one part of the data spoiled at a time.
 */
#include "domain/place/Place.h"
#include "core/Config.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "domain/catalogue/DataManager.h"
#include "domain/place/PointsWorktime.h"
#include "support/TestSupport.h"

using testing::ElementsAre;
using testing::Field;

namespace {

void choose(const QByteArray &data, const QByteArray &owner = R"({"id": 12})")
{
    // The owner goes first because its jsonVersion decides whether anything is derived from the
    // data that follows.
    Place::setOwnerInfo(OwnerInfoModel::fromJson(jsonOf(owner)));
    Place::setData(jsonOf(data));
}

// Ids, flags and coordinates appear both as numbers and as texts on purpose, so that the readers
// have to accept either. The last test also uses this as the sound data that it spoils.
const QByteArray kAccount = R"({
    "translates": {"ru_RU": {"A": "courier"}}, "currency": [{"code": "EUR"}],
    "imagesData": [{"id": 1, "width": 1}], "images": {"1": "x"}, "about": {"preview": 1},
    "settings": {"SHOW_ORDERS_TIME_UTC": 1}, "loyalty_steps": [{"step": 1, "presents": [1]}],
    "news": [{"id": 1, "dateStart": "2024-01-01 00:00:00"}],
    "menu": {"elements": [{"id": 1, "price": 1}], "presents": {"elementsAsArray": [1]},
             "sections": [{"id": 1, "sectionsAsArray": [1]}], "root": {"sectionsAsArray": [1]}},
    "modifier": {"1": [{"modifierType": "group", "required": 1, "maxAmount": 2, "children": [
        {"required": 1, "minAmount": 1, "price": 1}, {"required": 1, "minAmount": 2147483647}]}]},
    "cities": [{"id": 5, "deliveries": [{"id": 2, "name": "B"}, {"id": 3}]},
               {"id": "6", "deliveries": [{"id": "1", "name": "A"}, {"id": 2, "name": "C"}]}],
    "points": [{"id": 1, "cityId": 5, "isDeliveryPoint": 1, "lat": 59.4, "lng": "24.7", "worktime": [
                   {}, {"isWorking": true, "from": "10:00", "to": "02:00"}, {}, {}, {}, {}, {}]},
               {"id": "2", "cityId": "6", "isDeliveryPoint": "0", "isSelfPoint": true, "latitude": 1e9, "longitude": 1}],
    "franchises": {"items": [{"src": "X"}, {"src": "X", "source": "Y"}]},
    "content": {"navigationDrawer": {"childrens": [{"type": "link", "rc_preview": "1"}]}},
    "loyaltyContent": {"present": {"childrens": [{"id": "invite", "price": "50"}]}},
    "orderStatuses": {"1": {"name": "new", "color": "0xff8000"}, "2": {"name": 5, "color": 255}},
    "statuses2delivery": {"2": {"1": {"name": "waiting", "color": 0}, "2": {"name": "", "color": "16"}}}})";

/// Every way of putting `junk` in the place of one part of `value`.
QList<QJsonValue> spoiled(const QJsonValue &value, const QJsonValue &junk)
{
    // The whole value is replaced first, then each part in turn, to any depth, which gives one
    // result per node: {"a": [1]} yields junk, {"a": junk} and {"a": [junk]}. A plain value has no
    // parts and ends the recursion.
    QList<QJsonValue> results{junk};
    const QJsonObject parts = Json::record(value);
    for (const QString &key : parts.keys()) {
        for (const QJsonValue &part : spoiled(parts[key], junk)) {
            QJsonObject copy = parts;
            copy[key] = part;
            results.append(value.isArray() ? QJsonValue(Json::list(copy)) : QJsonValue(copy));
        }
    }
    return results;
}

} // namespace

TEST(Place, DerivesTheDeliveryTypesFromTheCities)
{
    choose(kAccount);
    // Types are merged over the cities by id and sorted. Type 2 keeps the name B from city 5, the
    // first to list it, though city 6 calls it C; type 3 is not taken. Asking for city 6 alone
    // gives its own name, C.
    const auto derived = ElementsAre(MDelivery{1, "A", {6}}, MDelivery{2, "B", {5, 6}});
    EXPECT_THAT(Place::deliveries(), derived);
    EXPECT_THAT(Place::getDeliveriesInCity(6), ElementsAre(MDelivery{1, "A"}, MDelivery{2, "C"}));
    Place::setData(std::nullopt);
    EXPECT_THAT(Place::deliveries(), derived);

    // Cities that list no deliveries still leave type 1 as the fallback, so the list is not empty.
    choose(R"({"cities": [{"id": 5}]})");
    EXPECT_THAT(Place::deliveries(), ElementsAre(MDelivery{1}));
    EXPECT_FALSE(Place::getDelivery(2));
}

TEST(Place, AnOwnerServesTheDeliveryTypesThatItGivesAsNumbersOrTheirDecimalTexts)
{
    const OwnerInfoModel owner = OwnerInfoModel::fromJson(
        jsonOf(R"({"deliveries": [1, "2", 4.0, true, 1.5, "1.0", "1e0", " 3", "", null, {"id": 5}]})"));
    EXPECT_THAT(owner.deliveries, ElementsAre(1, 2, 4));
}

TEST(Place, KeepsTheAccountDataAsTheCatalogueCompletedIt)
{
    choose(R"({"imagesData": [{"id": 7}, {"id": "8", "source": "stale"}], "images": {"7": "u7"},
               "menu": {"presents": {}}})");
    // Image 7 gets its source from the images map, and image 8 loses its stale one because the map
    // has no entry for it. Absent menu parts and "about" are filled in as empty objects.
    EXPECT_EQ(Place::data(), jsonOf(R"({"imagesData": [{"id": 7, "source": "u7"}, {"id": "8"}], "images": {"7": "u7"},
        "menu": {"presents": {}, "properties": {}, "elements": {}, "sections": {}, "root": {}}, "about": {}})"));
    EXPECT_EQ(DataManager::shared().images().getItem(8).source, "");

    // Loading nothing empties the data, whereas the delivery types derived earlier outlive such a
    // call, as the first test shows.
    Place::setData(std::nullopt);
    EXPECT_EQ(Place::data(), QJsonObject());
}

TEST(Place, DataOfAnotherFormatVersionIsLoadedButNothingIsDerivedFromIt)
{
    choose(kAccount, R"({"id": 12, "jsonVersion": 3})");

    EXPECT_EQ(DataManager::shared().products().getProduct(1).id, 1);
    EXPECT_EQ(LocalesManager::shared().getValue("A"), "courier");
    EXPECT_TRUE(Place::deliveries().isEmpty());
    EXPECT_TRUE(PointsWorktime::shared().items().isEmpty());
    // The first franchise has only "src", and copying that to the source is part of what is
    // skipped for this version; the test below gets X for it.
    EXPECT_THAT(Place::franchises(), ElementsAre(Field(&MFranchise::source, ""), Field(&MFranchise::source, "Y")));
}

TEST(Place, ReadsPointsContentAndStatuses)
{
    choose(kAccount);

    EXPECT_THAT(Place::getPointsForPlace(1), ElementsAre(Field(&MPoint::id, 1)));
    EXPECT_THAT(Place::getPointsForCity(6, 2), ElementsAre(Field(&MPoint::id, 2)));
    EXPECT_TRUE(Place::getPointsForCity(5, 2).isEmpty());
    // City 5 lists delivery type 2, and that is enough here even though the line above finds no
    // pick-up point in it.
    EXPECT_TRUE(Place::isEnabledSelfDeliveryInCity(5));
    EXPECT_EQ(Place::getPointById(1).longitude, 24.7);
    EXPECT_FALSE(Place::getPointById(2).hasCoordinates());

    EXPECT_THAT(Place::franchises(), ElementsAre(Field(&MFranchise::source, "X"), Field(&MFranchise::source, "Y")));
    EXPECT_THAT(Place::drawerInfo(), ElementsAre(Field(&MDrawerEntry::rc_preview, 1)));
    EXPECT_THAT(Place::loyaltyPresent(), ElementsAre(Field(&MLoyaltyTile::price, 50)));

    EXPECT_EQ(Place::getOrderStatus2delivery(1, 1), "new");
    EXPECT_EQ(Place::getOrderStatus2delivery(1, 2), "waiting");
    // An entry for the delivery type wins even when its name is empty. A color of 0 counts as
    // absent instead, so status 1 falls back to the general color for type 2.
    EXPECT_EQ(Place::getOrderStatus2delivery(2, 2), "");
    EXPECT_EQ(Place::getOrderStatus2deliveryColor(1, 2), 0xff8000u);
    EXPECT_EQ(Place::getOrderStatus2deliveryColor(2, 1), 255u);
    EXPECT_EQ(Place::getOrderStatus2deliveryColor(2, 2), 16u);
}

TEST(Place, ReadsTheHoldersSettings)
{
    EXPECT_TRUE(Place::storeOwnerId());
    EXPECT_FALSE(Place::deliveryAtStart());

    // The bare "7" has no record to refer to and is dropped from the result.
    Place::setHolderSettings(jsonOf(R"({
        "MODE_ZORVIK_CLUB_SAVE_ACCOUNT_SELECTION": "N", "MODE_ZORVIK_CLUB_DELIVERY_CHOICE_AT_START": "Y",
        "deliveries": [{"id": 1, "name": "A", "index": 2}, "7", "1", {"id": "2", "name": "B", "index": 10}]})"));

    EXPECT_FALSE(Place::storeOwnerId());
    EXPECT_TRUE(Place::deliveryAtStart());
    EXPECT_THAT(Place::holderDeliveries(), ElementsAre(MDelivery{2, "B"}, MDelivery{1, "A"}, MDelivery{1, "A"}))
        << "a bare id stands for every record of that id, and 10 sorts before 2 as text";
}

TEST(Place, TheMostSpecificPolicyAddressWins)
{
    // The sources are added from the least to the most specific: the built-in address, the owner's
    // setting, the holder's default, then the holder's entry for the current locale.
    EXPECT_TRUE(Place::appConfidencePolicy().endsWith("/eula/" + QString::number(Config::holder())));
    choose(R"({"settings": {"MODE_ZORVIK_CLUB_CONFIDENCE_POLICY_URL": "owner"}})");
    EXPECT_EQ(Place::appConfidencePolicy(), "owner");
    Place::setHolderSettings(jsonOf(R"({"url_confidence": {"default": "holder", "et_EE": "local"}})"));
    EXPECT_EQ(Place::appConfidencePolicy(), "holder");
    LocalesManager::shared().setCurrent("et_EE");
    EXPECT_EQ(Place::appConfidencePolicy(), "local");
}

TEST(Place, JunkAnywhereInTheAccountDataStillGivesUsableAnswers)
{
    const QByteArray deep = QByteArray(R"({"children": [)").repeated(500) + QByteArray("]}").repeated(500);
    QJsonArray junk = Json::list(Json::parse(R"([null, true, -2147483647, 1e308, "99999999:99", [], [[], null]])"));
    junk.append(jsonOf(deep));
    const DataManager &catalogue = DataManager::shared();
    const QDateTime monday({2024, 1, 1}, {12, 0});
    // The version must be one from which delivery types are derived; with 3 the list would stay
    // empty and the check on it below would fail.
    Place::setOwnerInfo({.jsonVersion = 2});

    for (const QJsonValue value : junk) {
        for (const QJsonValue &data : spoiled(jsonOf(kAccount), value)) {
            // The first spoiled value is the junk itself, and toObject() turns one that is no
            // object into an empty object.
            Place::setData(data.toObject());
            MProduct product = catalogue.products().getProduct(1);
            ProductsManager::resetAmount(product);
            const QString price =
                catalogue.currencies().getPriceStringWithout(ProductsManager::getProductPrice(product));

            // An infinite or undefined number would print as letters, such as "inf", so a digit at
            // the end shows that the price stayed finite.
            ASSERT_TRUE(price.back().isDigit()) << price.toStdString();
            ASSERT_FALSE(Place::deliveries().isEmpty());
            // The text must be empty exactly when the day is a holiday or the place has no work
            // time, whatever the junk did to either.
            ASSERT_EQ(Place::getPlaceDayWorkTimeString(1, monday).isEmpty(),
                      Place::isHoliday(1, monday) || Place::getPlaceWorkTime(1).isEmpty());
        }
    }
}
