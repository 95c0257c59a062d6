/*
 * Plays the start of the app against a sandbox server and checks on which screen, with which
 * restaurant and after which requests it ends. A test first shapes the server's answers with
 * sandbox(), then calls launch(), then drives the screens with see(), tap() and scrollTo().
 * Patches and faults meant for the start have to be in place before launch(). With no argument,
 * launch() goes by what earlier runs have stored; with options it begins with a language and a
 * restaurant already stored, unless the options say otherwise. Counts of requests are read after
 * the step that proves the start has gone on.
 */
#include "support/journey/Journey.h"

#include "core/Config.h"
#include "core/DocumentsManager.h"
#include "core/Folders.h"
#include "domain/account/App.h"
#include "domain/catalogue/AddressManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "platform/DeviceManager.h"
#include "platform/NetworkExtension.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupLayer.h"
#include "ui/theme/AppTheme.h"

#include <QFile>

class Start : public Journey {
protected:
    // An empty list keeps the notification popup from opening over the screens that a test wants
    // to reach. It has to be called before launch(), since the list is asked for at the start.
    void withoutNotifications() { sandbox().patchNotifications({{"items", QJsonArray()}}); }
    // The text is looked for before the tap because the button has the same key in every alert
    // closed this way, so the key alone would not tell which alert was open.
    void closeAlert(const QString &textKey)
    {
        see(Target::key(textKey));
        tap(Target::key("ALERT_BUTTON_DESTROY"));
    }
    void tapRepeat() { tap(Target::key("SCREEN_LOAD_BUTTON_REPEAT")); }
};

TEST_F(Start, FirstStartAsksForLanguageAndRestaurantAndShowsTheNotification)
{
    launch();
    seeScreen(Screens::LANGUAGE);
    shot("language");
    tap("Eesti");
    tap(Target::key("POPUP_PLACES_BUTTON"));
    seeScreen(Screens::PLACES);
    shot("places");
    tap("Harwick Old Town");

    see(Target::key("POPUP_START_NOTIFICATIONS_BUTTON_CLOSE"));
    shot("start-notification");
    // Back must leave this popup open: its close button is still tapped in the next step.
    pressBack();
    // Two quick taps must count as one closing, which the single SetInfo below proves.
    doubleTap(Target::key("POPUP_START_NOTIFICATIONS_BUTTON_CLOSE"));
    // The Estonian menu heading shows that the language picked above also reached the catalogue;
    // tests that run in English look for "Pizza".
    scrollTo("Pitsad");
    waitForReplies();

    EXPECT_EQ(sandbox().count("SetInfo"), 1);
    EXPECT_EQ(sandbox().lastData("Register")["lang"], "et_EE");
    EXPECT_EQ(sandbox().lastData("Register")["owner"].toObject()["id"], "2001");
}

TEST_F(Start, TheTextFormatsAreMadeForTheEditionOfTheDeviceRecord)
{
    Config::setDeviceAppId("");
    launch();
    seeScreen(Screens::LANGUAGE);
    EXPECT_EQ(AppTheme::getFontTextFormat("menu.category.name").horizontalAlignment(), Qt::AlignHCenter);
}

// The stored "lv_LV" is not among the offered languages, so en_US stands in while the question is
// open. The tap on the button accepts it without picking a row, and the menu then comes in
// English. No restaurant is asked for, because the launch options have one stored.
TEST_F(Start, AStoredLanguageThatIsNoLongerOfferedIsAskedForAgain)
{
    withoutNotifications();
    launch({.locale = "lv_LV"});
    seeScreen(Screens::LANGUAGE);
    EXPECT_EQ(LocalesManager::shared().current(), "en_US");
    tap(Target::key("POPUP_PLACES_BUTTON"));
    scrollTo("Pizza");
}

TEST_F(Start, WithoutRestaurantsTheOnlyLanguageIsStillTakenAndARepeatIsOffered)
{
    withoutNotifications();
    // No restaurant, but exactly one language: there is nothing to choose, so et_EE must become
    // current without the language screen even though the start cannot go on.
    sandbox().patchHolder(jsonOf(R"({"items": [], "languages": {"languages": [{"code": "et_EE", "name": "Eesti"}]}})"));
    launch({});
    waitFor([] { return PopupLayer::opened<AlertPopup>().size() == 1; }, "the alert");
    pressBack();
    see(Target::key("SCREEN_LOAD_BUTTON_REPEAT"));
    EXPECT_EQ(LocalesManager::shared().current(), "et_EE");
}

// The sandbox keeps counting across the runs. The first run downloads the archive once, the second
// finds it up to date and leaves the count at 1, and the third meets changed data and brings it to
// 2.
TEST_F(Start, RestartAsksNothingAndDownloadsOnlyNewerData)
{
    inEarlierRun([&] {
        withoutNotifications();
        launch();
        tap(Target::key("POPUP_PLACES_BUTTON"));
        tap("Harwick Harbour");
        scrollTo("From the sea");
    });
    inEarlierRun([&] {
        launch();
        scrollTo("From the sea");
        EXPECT_EQ(sandbox().count(Sandbox::kArchive), 1);
    });

    // The patch has to go to the second restaurant, the one picked in the first run, or the third
    // start would have nothing new to fetch.
    sandbox().patchAccountData(Sandbox::kSecondOwnerId, jsonOf(R"({"mainContent": [{"id": "menu", "title": "t"}],
                                                                  "translates": {"en_US": {"t": "New this week"}}})"));
    launch();
    see("New this week");
    EXPECT_EQ(sandbox().count(Sandbox::kArchive), 2);
}

TEST_F(Start, AStoredRestaurantThatIsGoneIsForgottenWhileTheGuestChoosesAnother)
{
    withoutNotifications();
    launch({.owner = 9999});
    seeScreen(Screens::PLACES);
    // Checked before another restaurant is tapped, so it proves that the unknown id 9999 was
    // dropped and not merely overwritten by the next choice.
    EXPECT_FALSE(App::storedOwnerId());

    tap("Harwick Harbour");
    scrollTo("From the sea");
    EXPECT_EQ(DocumentsManager::shared().read("zorvikpersonal.json")["ownerId"], "2002");
}

// The three pictures cover the three cases of the height. The header is 1000 by 0 and gets height
// 0. The first row has no picture width to divide by and falls back to 0.3 of its own width. The
// second is 1000 by 500, so its height is half its width. A row 375 wide would be 112 high in the
// first case and 187 in the second, both rounded down.
TEST_F(Start, TheRestaurantRowsAreAsHighAsTheirPicturesSay)
{
    withoutNotifications();
    const QString picture = sandbox().origin() + "/pictures/place-old-town.png";
    const auto image = [&](int width, int height) {
        return QJsonObject{{"width", width}, {"height", height}, {"source", picture}};
    };
    sandbox().patchHolder({{"settings", QJsonObject{{"places_header", image(1000, 0)}}}});
    sandbox().patchOwner(Sandbox::kFirstOwnerId, {{"placesBg", image(0, 560)}});
    sandbox().patchOwner(Sandbox::kSecondOwnerId, {{"placesBg", image(1000, 500)}});
    launch({.owner = 0});
    seeScreen(Screens::PLACES);

    // A header of height 0 has nothing to show, so it is looked up with findIn() and not with
    // see(). The result may be null, hence the ASSERT_TRUE before it is read.
    const QQuickItem *header = Target::ofType("PlacesHeaderRenderer").findIn(scope());
    const QQuickItem *unmeasured = see(Target::ofType("PlacesRenderer"));
    const QQuickItem *measured = see(Target::ofType("PlacesRenderer").nth(1));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->height(), 0);
    EXPECT_EQ(unmeasured->height(), std::floor(unmeasured->width() * 0.3));
    EXPECT_EQ(measured->height(), std::floor(measured->width() / 2));
}

TEST_F(Start, DeliveryTypeAtStartNarrowsTheRestaurants)
{
    useScenario("delivery-at-start");
    withoutNotifications();
    sandbox().patchOwner(Sandbox::kFirstOwnerId, {{"deliveries", QJsonArray{3}}});
    // The type is text here and a number for the first restaurant. The pick-up tap below must
    // match "2" all the same.
    sandbox().patchOwner(Sandbox::kSecondOwnerId, {{"deliveries", QJsonArray{"2"}}});
    launch({.owner = Sandbox::kFirstOwnerId});
    seeScreen(Screens::DELIVERY);
    shot("delivery-at-start");

    tap(Target::key("delivery.courier"));
    // No restaurant serves the courier type, as the two have only 3 and 2. Closing the alert
    // leaves the delivery question open, so another type can be tapped.
    closeAlert("alert_text_owc_100_no_items");
    tap(Target::key("delivery.pickup"));

    // The stored restaurant has no pick-up, and the other has one point, so there is nothing more to ask.
    seeScreen(Screens::MAIN);
    EXPECT_EQ(Place::ownerInfo().id, "2002");
    EXPECT_EQ(CurrentOrder::point().id, 21);
}

TEST_F(Start, RepeatAfterTheServerWasDownAsksForTheRestaurantsAlone)
{
    sandbox().goDown();
    launch({});
    see(Target::key("SCREEN_LOAD_MESSAGE_STATE_REPEAT"));
    seeToast(translate("TOAST_FAULT_ERROR"));
    // Lets the requests of the failed attempt end before the server comes back, so that none of
    // them is answered after goUp() and mixes with the repeat.
    waitForReplies();
    shot("load-repeat");

    sandbox().goUp();
    // The double tap checks that a second tap on the button does not disturb the repeat that is
    // already under way.
    doubleTap(Target::key("SCREEN_LOAD_BUTTON_REPEAT"));
    scrollTo("Pizza");
    seeNo(Target::key("POPUP_START_NOTIFICATIONS_BUTTON_CLOSE"));
    EXPECT_EQ(sandbox().count("GetNotifications"), 0) << "asked once a run, at the start";
}

TEST_F(Start, CodesWithoutAnOutcomeLeaveNoEndlessSpinner)
{
    sandbox().failNext("GetObjects", Fault::reply("s102"));
    // This refusal holds for the whole test, while the one for GetObjects holds once. A single
    // repeat therefore has to reach the main screen although the notifications never arrive.
    sandbox().failNext("GetNotifications", Fault::reply("s151").always());
    launch({});
    tapRepeat();
    seeScreen(Screens::MAIN);
}

// The server answered, so the repeat is offered and not the connection message, whatever the network says.
TEST_F(Start, ARefusalOfTheRestaurantsOffersTheRepeat)
{
    withoutNotifications();
    sandbox().failNext("GetObjects", Fault::reply("owc_300"));
    // Only the reported network state changes. The sandbox goes on answering, which is how a
    // refusal can arrive while the device claims to have no network.
    NetworkExtension::shared().simulate(DeviceManager::kNetworkNone);
    launch({});
    tap(Target::key("ALERT_BUTTON_OK"));
    see(Target::key("SCREEN_LOAD_MESSAGE_STATE_REPEAT"));

    NetworkExtension::shared().simulate(DeviceManager::kNetworkCellular);
    tapRepeat();
    seeScreen(Screens::MAIN);
}

TEST_F(Start, GoesOnByItselfWhenTheNetworkIsBack)
{
    withoutNotifications();
    sandbox().goDown();
    NetworkExtension::shared().simulate(DeviceManager::kNetworkNone);
    launch({});
    see(Target::key("SCREEN_LOAD_MESSAGE_STATE_INTERNET_CONNECTION_ERROR"));

    // The server has to be up before the network is reported back, because that report alone sets
    // off the next attempt: nothing is tapped here.
    sandbox().goUp();
    NetworkExtension::shared().simulate(DeviceManager::kNetworkCellular);
    seeScreen(Screens::MAIN);
}

TEST_F(Start, AFailedDownloadCanBeRepeatedAndADamagedArchiveOffersTheOtherRestaurants)
{
    withoutNotifications();
    sandbox().failNext(Sandbox::kArchive, Fault::status(503));
    launch({});
    closeAlert("ALERT_TEXT_DOWNLOAD_ERROR");

    // Set only after the first alert, so the 503 hits the first download and the damage hits the
    // second.
    sandbox().damageNextArchive();
    tapRepeat();
    closeAlert("ALERT_TEXT_DATA_ERROR");
    tapRepeat();
    // After a damaged archive the repeat leads to the list of restaurants instead of straight to
    // another download. Picking one works, since the damage was meant for one archive only.
    tap("Harwick Old Town");
    scrollTo("Pizza");
}

// A picture that fails drops one notification, so the other one that shares it asks for it again.
TEST_F(Start, APictureThatFailsOnceDropsOnlyOneOfTheNotificationsThatShareIt)
{
    const QJsonObject welcome{{"type", 2}, {"imgUrl", "{origin}/pictures/welcome.png"}};
    QJsonObject first = welcome, second = welcome;
    first["id"] = 1;
    second["id"] = 2;
    sandbox().patchNotifications({{"items", QJsonArray{first, second}}});
    sandbox().failNext(Sandbox::kPicture, Fault::status(503));
    launch({});

    // One tap is enough to reach the main screen, because only one of the two notifications is
    // left to show.
    tap(Target::key("POPUP_START_NOTIFICATIONS_BUTTON_CLOSE"));
    seeScreen(Screens::MAIN);
    waitForReplies();
    EXPECT_EQ(sandbox().count("SetInfo"), 1);
    EXPECT_EQ(sandbox().lastData("SetInfo")["items"].toArray().at(0)["id"], 1);
}

TEST_F(Start, AnUnwritableCacheStopsWithAMessage)
{
    // A plain file under the folder's name keeps the cache folder from being made. This works for
    // root too, which missing write permission would not stop.
    QFile inTheWay(Folders::storage() + "/cache");
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    launch({});
    closeAlert("ALERT_TEXT_MEMORY_CRITICAL_ERROR");
    see(Target::key("SCREEN_LOAD_MESSAGE_STATE_CRITICAL_ERROR"));
    // Unlike after a failed download, no repeat is offered here.
    seeNo(Target::key("SCREEN_LOAD_BUTTON_REPEAT"));
}

TEST_F(Start, ABlockedVersionStopsTheStartAlsoAfterARepeat)
{
    withoutNotifications();
    sandbox().patchOwner(Sandbox::kFirstOwnerId, {{"appMinVersion", "3.27"}});
    sandbox().patchOwner(Sandbox::kSecondOwnerId, {{"appMinVersion", "2.1"}});
    launch({});
    see(Target::containing("3.27"));
    shot("update-blocker");
    // Back must not take the blocker away; its download button is tapped next.
    pressBack();
    tap(Target::key("SCREEN_UPDATE_BLOCKER_BUTTON_DOWNLOAD"));
    EXPECT_EQ(openedLinks(), QList{QUrl("https://store.example/harwick")});

    tap(Target::key("SCREEN_UPDATE_BLOCKER_BUTTON_DESTROY"));
    // Closing the blocker uncovers the load screen. The repeat checks the version again and brings
    // the blocker back, so no archive is fetched, yet the stored restaurant is kept.
    tapRepeat();
    see(Target::key("SCREEN_UPDATE_BLOCKER_BUTTON_DESTROY"));
    seeScreen(Screens::LOAD);
    EXPECT_EQ(App::storedOwnerId(), QString::number(Sandbox::kFirstOwnerId));
    EXPECT_EQ(sandbox().count(Sandbox::kArchive), 0);
}

TEST_F(Start, ARestaurantBlockedForThisVersionLeavesTheOthersToPick)
{
    withoutNotifications();
    sandbox().patchOwner(Sandbox::kFirstOwnerId, {{"appMinVersion", "99"}});
    // Owner 0 means that no restaurant is stored, so the list opens. The blocker then lies over
    // that list, and closing it gives the guest the same list to pick from.
    launch({.owner = 0});
    tap("Harwick Old Town");
    see(Target::key("SCREEN_UPDATE_BLOCKER_BUTTON_DESTROY"));
    shot("update-blocker-over-places");
    tap(Target::key("SCREEN_UPDATE_BLOCKER_BUTTON_DESTROY"));
    seeScreen(Screens::PLACES);
    tap("Harwick Harbour");
    seeScreen(Screens::MAIN);
    EXPECT_EQ(App::storedOwnerId(), QString::number(Sandbox::kSecondOwnerId));
}

TEST_F(Start, ARestaurantBlockedForTheDeliveryTypeChosenAtStartStaysBlocked)
{
    useScenario("delivery-at-start");
    withoutNotifications();
    // Only this restaurant serves type 1, so the courier tap takes it without showing a list. The
    // repeat must keep both the type and the restaurant, and with them the block.
    sandbox().patchOwner(Sandbox::kFirstOwnerId, {{"deliveries", QJsonArray{1}}, {"appMinVersion", "99"}});
    sandbox().patchOwner(Sandbox::kSecondOwnerId, {{"deliveries", QJsonArray{2}}});
    launch({.owner = 0});
    tap(Target::key("delivery.courier"));
    tap(Target::key("SCREEN_UPDATE_BLOCKER_BUTTON_DESTROY"));
    tapRepeat();

    see(Target::key("SCREEN_UPDATE_BLOCKER_BUTTON_DESTROY"));
    EXPECT_EQ(Place::ownerInfo().id, "2001");
    EXPECT_EQ(CurrentOrder::deliveryId(), 1);
}

// With a single restaurant there is nothing to narrow: it serves only type 2 and is still taken
// for the courier type 1. As the guest made no choice, no id is stored. With two restaurants the
// same mismatch gives an alert instead.
TEST_F(Start, ALoneRestaurantIsTakenWhateverTypeWasChosenAndIsNotStored)
{
    useScenario("delivery-at-start");
    withoutNotifications();
    sandbox().keepOwners({Sandbox::kFirstOwnerId});
    sandbox().patchOwner(Sandbox::kFirstOwnerId, {{"deliveries", QJsonArray{2}}});
    launch({.owner = 0});
    tap(Target::key("delivery.courier"));
    seeScreen(Screens::MAIN);
    EXPECT_EQ(Place::ownerInfo().id, "2001");
    EXPECT_EQ(App::storedOwnerId(), std::nullopt);
}

TEST_F(Start, TheStoredRestaurantIsTakenWhenOthersServeTheTypeToo)
{
    useScenario("delivery-at-start");
    withoutNotifications();
    // As text "10" sorts before "2", because "1" comes before "2". Pick-up with index 10 is
    // therefore first, where an order by number would put the courier first.
    sandbox().patchHolder(jsonOf(R"({"settings": {"deliveries": [{"id": 2, "name": "delivery.pickup", "index": 10},
                                                                 {"id": 1, "name": "delivery.courier", "index": 2}]}})"));
    launch({.owner = Sandbox::kSecondOwnerId});
    seeScreen(Screens::DELIVERY);
    EXPECT_EQ(Place::holderDeliveries().first().id, 2) << "ordered by index as text";
    tap(Target::key("delivery.courier"));
    seeScreen(Screens::MAIN);
    EXPECT_EQ(Place::ownerInfo().id, "2002");
}

TEST_F(Start, PickUpInACityWithoutPointsAsksForOneInsteadOfTakingAnotherCitys)
{
    useScenario("delivery-at-start");
    inEarlierRun([&] {
        withoutNotifications();
        launch({});
        tap(Target::key("delivery.courier"));
        seeScreen(Screens::MAIN);
        // The city is set directly and not through the screens, so it has to be written to storage
        // by hand for the next run to find it.
        CurrentOrder::setCity(AddressManager::shared().getCityById(2));
        App::writeToStorage();
    });
    withoutNotifications();
    const QJsonArray points = sandbox().accountData()["points"].toArray();
    // Leaves one point, which is not in city 2. The app must then open the choice of a point, with
    // id 0 for none chosen, and keep the city.
    sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"points", QJsonArray{points.first()}}});
    launch();
    tap(Target::key("delivery.pickup"));
    seeScreen(Screens::DELIVERY_POINT);
    EXPECT_EQ(CurrentOrder::point().id, 0);
    EXPECT_EQ(CurrentOrder::city().id, 2);
}

class FaultWhileLoading : public Start, public testing::WithParamInterface<const char *> {};

// The name of the request also becomes the name of the case. GoogleTest allows only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Start, FaultWhileLoading, testing::Values("GetNotifications", "Register"),
                         [](const auto &each) { return std::string(each.param); });

TEST_P(FaultWhileLoading, OffersTheRepeatUntilTheDataArrives)
{
    withoutNotifications();
    // The stalled archive keeps the download under way when the other request fails. Once it is
    // released, the start ends by itself, without a tap on the repeat.
    sandbox().failNext(Sandbox::kArchive, Fault::stall());
    sandbox().failNext(GetParam(), Fault::drop());
    launch({});
    see(Target::key("SCREEN_LOAD_MESSAGE_STATE_REPEAT"));
    sandbox().release();
    seeScreen(Screens::MAIN);
}

TEST_F(Start, ARepeatLeavesTheDataErrorOpenWhileTheRestaurantNamesItsDataVersion)
{
    withoutNotifications();
    sandbox().keepOwners({Sandbox::kFirstOwnerId});
    sandbox().damageNextArchive();
    launch({});
    see(Target::key("ALERT_TEXT_DATA_ERROR"));
    // Losing the network and getting it back starts the next attempt without a tap, which would
    // not reach the button under the open alert.
    NetworkExtension::shared().simulate(DeviceManager::kNetworkNone);
    NetworkExtension::shared().simulate(DeviceManager::kNetworkCellular);
    seeScreen(Screens::MAIN);
    closeAlert("ALERT_TEXT_DATA_ERROR");
    // One download was damaged and one was whole. The main screen is reached beneath the alert,
    // which stays until the guest closes it.
    EXPECT_EQ(sandbox().count(Sandbox::kArchive), 2);
}
