/*
 * Loads small catalogues from loose JSON and checks the records that the managers build from them.
 * Most tests go through the shared DataManager, whose setData() passes the sections on to
 * products, categories, images, news, addresses and steps; some use a manager of their own. The
 * tests cover alternative field names, links between sections, sorting, rounding and blank results
 * for unknown ids. Texts that depend on a language go through LocalesManager, and news depends on
 * the clock, so those tests set them first.
 */
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "domain/catalogue/DataManager.h"
#include "support/TestSupport.h"

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The result is the shared manager, so a reference from an earlier call shows the data of the
// latest one.
DataManager &catalogueOf(const QByteArray &json)
{
    QJsonObject data = jsonOf(json);
    DataManager::shared().setData(data);
    return DataManager::shared();
}

template <typename Record>
QList<int> idsOf(const QList<Record> &records)
{
    QList<int> ids;
    for (const Record &record : records)
        ids.append(record.id);
    return ids;
}

// Ids and prices appear both as numbers and as text, lists also as objects, and some links lead
// nowhere, so one document covers many loose forms.
const QByteArray kMenu = R"({
    "currency": [{"code": "EUR"}],
    "imagesData": {"7": {"id": 7, "width": 40}, "8": {"id": "8"}, "0": {"id": 0, "width": 9}}, "images": {"7": "http://host/7.jpg", "9": "x", "0": "http://host/0.jpg"},
    "about": {"phone": "123", "preview": 7},
    "menu": {
        "elements": {
            "1": {"id": "1", "price": "199.999", "weight": 250.26, "section_id": 12, "parentId": 5,
                  "carbohydrateAmount": null, "carbs": 7, "fats": 3, "isComplicated": "Y", "multiple": ["2", 3],
                  "modifiers": [{"id": 4, "sort": 2}]},
            "2": {"id": 2, "lPrice": 300, "isPresent": "1"}, "3": {"id": 3, "lPrice": "100"},
            "x": {"name": "no id"}},
        "presents": {"elementsAsArray": [2, 99, "3"]},
        "sections": [{"id": 12, "elementsAsArray": [], "products": [1], "categories": ["13"]}],
        "root": {"sectionsAsArray": ["12", "x"]}},
    "modifier": {"1": {"a": {"id": 2, "sort": 3}, "b": {"id": 3, "sort": 1, "price": "0.125"}}},
    "news": [{"id": 1, "standard": 7}], "cities": [{"id": 1}], "streets": [{"id": 1, "cityId": 1}],
    "loyalty_steps": [{"id": 2, "step": "2000", "presents": [7]}, null, {"id": 1, "step": 300, "presents": [{"productId": 5}]}],
    "settings": {"MODE_ZORVIK_CLUB_AUTH_ENABLED": "Y"}})";

} // namespace

TEST(Catalogue, ReadsProductsFromLooseRecords)
{
    const ProductsManager &products = catalogueOf(kMenu).products();
    MProduct product = products.getProduct(1);

    // Prices are rounded to cents and weights to one decimal, so 199.999 gives 200 and 250.26
    // gives 250.3.
    EXPECT_EQ(product.price, 200);
    EXPECT_EQ(product.weight, 250.3);
    // section_id takes precedence over parentId. In the same way a carbohydrateAmount that is
    // present but null hides carbs, which leaves 0 instead of 7.
    EXPECT_EQ(product.parentId, 12);
    EXPECT_EQ(product.carbs, 0);
    EXPECT_EQ(product.fats, 3);
    // A "Y" is not accepted as true for this field.
    EXPECT_FALSE(product.isComplicated);
    EXPECT_TRUE(product.hasMultiple && product.hasModifiers);
    // The product's own modifier is merged with those listed under "modifier" and sorted by
    // "sort": 1, 2, 3.
    EXPECT_THAT(idsOf(product.modifiers), ElementsAre(3, 4, 2));
    EXPECT_EQ(product.modifiers[0].price, 0.125);
    EXPECT_EQ(products.getProduct(0).name, "");

    product.modifiers[0].amount = 5;
    // The product is a copy, so choosing an amount on it must not change the catalogue.
    EXPECT_EQ(products.getProduct(1).modifiers[0].amount, 0);
    // The price is 200 + 5 × 0.125 = 200.625; rounding to cents happens when the text is made.
    EXPECT_EQ(ProductsManager::getProductPrice(product), 200.625);
    EXPECT_EQ(CurrenciesManager::shared().getPriceString(ProductsManager::getProductPrice(product)), "€200.63");
}

TEST(Catalogue, LinksPresentsSectionsPicturesAndSteps)
{
    const DataManager &data = catalogueOf(kMenu);

    // The unknown id 99 is dropped, and present 3 at 100 comes before present 2 at 300.
    EXPECT_THAT(idsOf(data.products().presents()), ElementsAre(3, 2));
    EXPECT_TRUE(data.products().getPresent(2).isPresent);
    EXPECT_EQ(data.products().getPresent(1).id, 0);
    // The cheapest present costs 100, and having exactly that much is enough.
    EXPECT_TRUE(data.isEnabledFirstPresent(100));
    EXPECT_FALSE(data.isEnabledFirstPresent(99));

    EXPECT_THAT(data.categories().root(), ElementsAre(12, 0));
    // An empty elementsAsArray still counts as given, so "products" is not used in its place.
    EXPECT_THAT(data.categories().getItem(12).products, ElementsAre());
    EXPECT_THAT(data.categories().getItem(12).categories, ElementsAre(13));

    EXPECT_EQ(data.about().previewImage.source, "http://host/7.jpg");
    EXPECT_EQ(data.news().getNewsById(1).standardImage.width, 40);
    EXPECT_EQ(data.images().getItem(8).id, 8);
    // An address without an entry in imagesData makes no picture, whereas 0 is a valid picture id.
    EXPECT_EQ(data.images().getItem(9).source, "");
    EXPECT_EQ(data.images().getItem(0).width, 9);
    EXPECT_EQ(data.images().getItem(0).source, "http://host/0.jpg");

    const QList<MStep> &steps = data.steps().items();
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps[0].id, 0);
    EXPECT_THAT(steps[0].presents, ElementsAre());
    EXPECT_THAT(steps[1].presents, ElementsAre(5));
    // A step also offers the presents of the steps below it, so the one at 2000 has 5 as well as
    // its own 7.
    EXPECT_THAT(steps[2].presents, ElementsAre(5, 7));
    // Just under 300 the step with id 0 still holds; a threshold counts as reached at the exact
    // sum.
    EXPECT_EQ(data.steps().reachedAt(299.99)->id, 0);
    EXPECT_EQ(data.steps().reachedAt(2000)->id, 2);
}

TEST(Catalogue, NothingOfTheEarlierDataSurvives)
{
    // Checking the first load makes sure that the blanks below come from the second one.
    ASSERT_EQ(catalogueOf(kMenu).products().getProduct(1).id, 1);
    const DataManager &data = catalogueOf("{}");

    EXPECT_EQ(data.products().getProduct(1).id, 0);
    EXPECT_FALSE(data.isEnabledFirstPresent(1000));
    EXPECT_EQ(data.categories().getItem(12).id, 0);
    EXPECT_TRUE(data.categories().root().isEmpty());
    EXPECT_EQ(data.images().getItem(7).id, 0);
    EXPECT_EQ(data.about().phone, "");
    EXPECT_EQ(data.news().getNewsById(1).id, 0);
    EXPECT_EQ(data.addresses().citiesCount(), 0);
    EXPECT_FALSE(data.addresses().isEnabledStreets());
    EXPECT_FALSE(data.steps().isEnabled());
    EXPECT_FALSE(data.settings().isEnabledAuth);
    EXPECT_EQ(data.currencies().name(), "₽");
}

TEST(Catalogue, PriceTexts)
{
    // Roubles lose their cents when the rounded amount is whole, while dollars and euros keep two
    // digits. The last column is made from the amount cut to an int, so 11.999 gives "12 ₽" but
    // "11 ₽" there. An amount that rounds to zero loses its minus, and an unlisted code follows
    // the number.
    const struct {
        const char *code;
        double amount;
        const char *text, *withoutSymbol, *whole;
    } cases[] = {
        {"RUB", 0, "0 ₽", "0", "0 ₽"},
        {"RUB", 12.499, "12.50 ₽", "12.50", "12 ₽"},
        {"RUB", 11.999, "12 ₽", "12", "11 ₽"},
        {"RUB", 1234567.891, "1234567.89 ₽", "1234567.89", "1234567 ₽"},
        {"RUB", -15, "-15 ₽", "-15", "-15 ₽"},
        {"USD", 12, "$12.00", "12.00", "$12"},
        {"USD", -3.456, "-$3.46", "-3.46", "-$3"},
        {"EUR", 0.1 + 0.2, "€0.30", "0.30", "€0"},
        {"EUR", -0.001, "€0.00", "0.00", "€0"},
        {"SEK", 5.5, "5.50 SEK", "5.50", "5 SEK"},
        {"", 5, "5 ₽", "5", "5 ₽"},
    };
    CurrenciesManager currencies;
    for (const auto &row : cases) {
        // The second currency shows that the first entry of the list is the one in use.
        currencies.addCurrencies(QJsonArray{QJsonObject{{"code", row.code}}, QJsonObject{{"code", "GBP"}}});
        EXPECT_EQ(currencies.getPriceString(row.amount), row.text);
        EXPECT_EQ(currencies.getPriceStringWithout(row.amount), row.withoutSymbol);
        EXPECT_EQ(currencies.getPriceString0(int(row.amount)), row.whole);
    }
    EXPECT_EQ(currencies.getPriceString(std::nan("")), "0 ₽");
}

TEST(Catalogue, EndedNewsAreDroppedAndHalfOpenOnesCompleted)
{
    // News 1 ended one second before this time and is dropped.
    setClock(QDateTime({2024, 3, 1}, {12, 0}, Qt::UTC));
    const DataManager &data = catalogueOf(R"({"news": [
        {"id": 1, "dateEnd": "2024-03-01 11:59:59", "showOnRoot": true},
        {"id": 2, "dateStart": "2024-01-01 00:00:00", "showOnMainPage": "Y"},
        {"id": 3, "dateStart": "0000-00-00 00:00:00", "dateEnd": "2024-03-02 00:00:00", "showOnMainPage": "N"},
        {"id": 4, "showOnRoot": 1}]})");
    const NewsManager &news = data.news();

    EXPECT_THAT(idsOf(news.items()), ElementsAre(2, 3, 4));
    EXPECT_THAT(idsOf(news.getNewsForRoot()), ElementsAre(2, 4));
    // A missing end is set 30 days after now, and a start of zeros becomes now. Comparing up to
    // the minute leaves room for the seconds to move on.
    EXPECT_EQ(news.getNewsById(2).dateEnd.left(16), "2024-03-31 12:00");
    EXPECT_EQ(news.getNewsById(3).dateStart.left(16), "2024-03-01 12:00");
    EXPECT_FALSE(news.getNewsById(4).dateStartDate || news.getNewsById(4).dateEndDate);
}

TEST(Catalogue, ChoosersListTranslatedNamesInOrderWhileLookupsKeepTheKeys)
{
    LocalesManager::shared().addLocales(
        jsonOf(R"({"ru_RU": {"k1": "b", "k2": "A", "k3": "C"}, "en_US": {"k1": "Bee"}})"));
    const DataManager &data = catalogueOf(R"({
        "cities": [{"id": 1, "name": "k1"}, {"id": 3, "name": "k3"}, {"id": 2, "name": "k2"}],
        "streets": [{"id": 5, "name": "k1", "cityId": 1}, {"id": 6, "name": "k2", "cityId": "1"},
                    {"id": 7, "name": "k1", "cityId": 2}]})");
    const AddressManager &addresses = data.addresses();

    // Sorting uses the translated names without regard to case; by character code "b" would come
    // after "C".
    EXPECT_THAT(addresses.getCities(), ElementsAre(MCity{2, "A"}, MCity{1, "b"}, MCity{3, "C"}));
    EXPECT_THAT(idsOf(addresses.getCitiesByIds({3, 4})), ElementsAre(3));
    EXPECT_THAT(idsOf(addresses.getStreetsInCity(1)), ElementsAre(6, 5));
    // A lookup by id returns the key, not the translated name that the chooser shows.
    EXPECT_EQ(addresses.getCityById(1).name, "k1");
    EXPECT_EQ(addresses.getCityByIndex(-1).id, 0);
    // "Bee" belongs to en_US while ru_RU is current, so a search by name covers the other locales
    // too.
    EXPECT_EQ(addresses.getCityByName("Bee").id, 1);
    // Streets 5 and 7 share a name, and the city decides which one is found.
    EXPECT_EQ(addresses.getStreetByName("Bee", 2).id, 7);
    EXPECT_FALSE(addresses.isEnabledStreetsInCity(3));

    // A later merge into the same locales still leaves every name to be found.
    LocalesManager::shared().addLocales(jsonOf(R"({"en_US": {"x": "y"}})"));
    EXPECT_EQ(addresses.getCityByName("Bee").id, 1);
    EXPECT_EQ(addresses.getStreetByName("b", 1).id, 5);
}

TEST(Catalogue, FlattensAGeocoderMatch)
{
    const auto address = AddressManager::getAddressFromGeocode(jsonOf(R"({
        "address_components": [{"long_name": "Tartu", "types": ["political", "locality"]},
                               {"long_name": "Lai", "types": ["park", "route"]}],
        "formatted_address": "Lai, Tartu", "place_id": "p1", "name": "Garden", "types": ["route", "park"],
        "geometry": {"location": {"lat": 55.7558261, "lng": 37.6172999}}})"));

    // A component is matched by any of its types, not just the first. Coordinates are rounded to
    // six decimals, and the place id fills both "placeId" and "id".
    EXPECT_EQ(address, jsonOf(R"({"city": "Tartu", "street": "Lai", "name": "Garden", "address": "Lai, Tartu",
                                  "placeId": "p1", "id": "p1", "lat": 55.755826, "lng": 37.6173})"));
}

TEST(Catalogue, SettingsNeedAnExactYAndAFieldBeforeItCanBeRequired)
{
    SettingsManager settings;
    settings.add(jsonOf(R"({
        "MODE_ZORVIK_CLUB_AUTH_ENABLED": "y", "MODE_ZORVIK_CLUB_REQUIRED_FLAT": "Y",
        "MODE_ZORVIK_CLUB_ENABLED_INPUT_HOUSE": "Y", "MODE_ZORVIK_CLUB_REQUIRED_INPUT_HOUSE": "Y",
        "MODE_ZORVIK_CLUB_ENABLE_SHORT_CHANGE_VALUES": "50,,100, ", "SHOW_ORDERS_TIME_UTC": "-3.5"})"));

    EXPECT_FALSE(settings.isEnabledAuth);
    // The flat is marked as required but never enabled, so it does not count; the house has both
    // settings.
    EXPECT_FALSE(settings.isRequiredOrderFlat);
    EXPECT_TRUE(settings.isRequiredOrderHouse);
    // Splitting at commas keeps empty and blank parts.
    EXPECT_THAT(settings.orderShortChangeValues, ElementsAre("50", "", "100", " "));
    // The offset is cut to whole hours before it becomes minutes: -3.5 gives -3, then -180.
    EXPECT_EQ(settings.orderTimezone, -180);
    settings.add({});
    // Adding empty settings replaces the old values, and a missing list becomes one empty text,
    // not an empty list.
    EXPECT_THAT(settings.orderShortChangeValues, ElementsAre(""));
}

TEST(Catalogue, KeepsOnlySupportedPaysystems)
{
    PaysystemsManager paysystems;
    paysystems.setItems(Json::parse(R"([1, "16", 2, {"id": 8, "name": "x"}, null])"));

    // The input has no names for 1 and 16, so the manager supplies them; the other three entries
    // leave nothing.
    EXPECT_THAT(paysystems.items(), ElementsAre(MPaysystem{1, "Наличные"}, MPaysystem{16, "Карта онлайн"}));
}

TEST(Catalogue, EveryEntryOfTheCityListIsACity)
{
    AddressManager addresses;
    addresses.setCities(Json::parse(R"([{"id": 4, "name": "city_4"}, "Tartu", null])"));
    // Text and null are kept as cities with id 0, so the indexes still match the list that was
    // received.
    EXPECT_EQ(addresses.citiesCount(), 3);
    EXPECT_EQ(addresses.getCityByIndex(1).id, 0);
}
