/*
 * Walks through the profile's info, orders and addresses tabs, and the home banner for the
 * birthday, checking the screen, the stored user and the requests that reached the sandbox. Faults
 * queued by method name decide how the server answers, so each has to be queued before the step
 * that sends the request. The tests lean on the difference between what is typed, what is stored
 * and what a reply brings: a reply overwrites a typed name but not a picked birthday.
 */
#include "support/journey/Journey.h"
#include "support/journey/SideDrawer.h"
#include "support/journey/SignInSteps.h"

#include "api/ApiRequests.h"
#include "core/AppManager.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/LocalesManager.h"
#include "domain/account/AuthManager.h"
#include "domain/account/LoyaltyManager.h"
#include "domain/account/User.h"
#include "features/profile/ProfileInfoScreen.h"
#include "features/profile/ProfileScreen.h"
#include "ui/navigation/BaseHandler.h"

#include <QQuickItem>

namespace {

const Target kName = Target::key("FRAGMENT_PROFILE_INFO_PANEL_INPUT_PROMPT_NAME");
const Target kBirthday = Target::key("FRAGMENT_PROFILE_INFO_PANEL_INPUT_PROMPT_DATE");
const Target kSave = Target::key("SCREEN_PROFILE_INFO_BUTTON_SAVE");
const Target kAcceptDate = Target::key("POPUP_DATE_BUTTON_OK");
const Target kOrdersTab = Target::key("SCREEN_PROFILE_TITLE_ORDERS");
const Target kAddressesTab = Target::key("SCREEN_PROFILE_TITLE_ADDRESSES");
const Target kNoAddresses = Target::key("SCREEN_PROFILE_ADDRESSES_MESSAGE_EMPTY");
const Target kDelete = Target::key("ALERT_BUTTON_CLEAR");

/// The picker opens on today.
QString pickedBirthday()
{
    // Midnight of the application's current day, in the form the server is sent: 9 May 2030 gives
    // "2030-05-09 00:00:00". It reads the application's clock, the same one the expected dates on
    // the screen are taken from.
    return AppManager::shared().now().date().toString(Qt::ISODate) + " 00:00:00";
}

} // namespace

class Profile : public Journey {
protected:
    void openProfile()
    {
        SideDrawer::choose(*this, "NAVIGATION_DRAWER_BLOCK_CABINET_BUTTON_PROFILE_INFO");
        seeScreen(Screens::PROFILE);
    }

    void startAtProfile()
    {
        startSignedIn();
        openProfile();
        // The profile has to arrive before a test types anything, since its reply would put the
        // stored name back over the typed one.
        waitForReplies();
    }

    // Reads one field of the record in the latest SaveProfile request, so it tells what was sent,
    // not what the server or the application kept.
    QJsonValue saved(const QString &field) { return sandbox().lastData("SaveProfile")["item"].toObject()[field]; }
};

TEST_F(Profile, TheTabsDrawTheirIconsAtThreeQuartersOfTheirSize)
{
    startAtProfile();
    QQuickItem *tab = see(Target::ofType("CustomBottomTab"));
    const QList<QQuickItem *> icons = tab->findChildren<QQuickItem *>();
    // The search runs on a named list, because an iterator into a temporary one would dangle. The
    // check below keeps the end iterator from being dereferenced.
    const auto icon = std::ranges::find_if(icons, [](QQuickItem *item) { return item->inherits("Icon"); });
    ASSERT_NE(icon, icons.end());
    // Mapping to the scene applies the scale of the icon and of its parents, which the item's own
    // size would not show. 18 is three quarters of 24.
    EXPECT_EQ((*icon)->mapRectToScene((*icon)->boundingRect()).size(), QSizeF(18, 18));
}

TEST_F(Profile, AReplyPutsTheStoredNameBackWhileAPickedBirthdayWaitsForTheSave)
{
    startAtProfile();
    shot("profile-info");
    fill(kName, "Maria");
    see(kSave);
    // This completes the stored name again, so nothing differs from the record and the save button
    // goes away.
    type(" Tamm");
    seeNo(kSave);

    fill(kName, "Maria Kask");
    tap(kBirthday);
    shot("profile-birthday-picker");
    tap(kAcceptDate);
    ApiRequests::getProfile();
    waitForReplies();
    see("Maria Tamm");
    see(DateTime::getStringWithFormat(AppManager::shared().now(), "d MMMM yyyy"));
    // The name is back to the stored one, so it is the picked birthday alone that keeps the save
    // button on show.
    see(kSave);

    fill(kName, "Maria Kask");
    shot("profile-edited");
    sandbox().failNext("SaveProfile", Fault::reply("prc301"));
    tap(kSave);
    seeToast(translate("TOAST_prc301"));
    // A refused save leaves the stored user as it was, and the form keeps its input: the next tap
    // sends the same name without filling it in again.
    EXPECT_EQ(User::client().name, "Maria Tamm");

    tap(kSave);
    seeToast(translate("TOAST_prc300"));
    seeNo(kSave);
    see("Maria Kask");
    EXPECT_EQ(saved("name"), "Maria Kask");
    EXPECT_EQ(saved("birthday"), pickedBirthday());
    // A stored birthday cannot be picked again: the tap brings a toast instead of the picker.
    tap(kBirthday);
    seeToast(translate("toast_birthday_already_added"));
}

TEST_F(Profile, APickedBirthdayThatTheSavedRecordLacksStaysPicked)
{
    startAtProfile();
    tap(kBirthday);
    tap(kAcceptDate);
    // The server reports success but returns a record without the birthday. The picked date then
    // still differs from the stored record, so both it and the save button stay.
    QJsonObject record = User::client().toJson();
    record.remove("birthday");
    sandbox().failNext("SaveProfile", Fault::reply("prc300", {{"item", record}}));
    tap(kSave);
    seeToast(translate("TOAST_prc300"));
    see(DateTime::getStringWithFormat(AppManager::shared().now(), "d MMMM yyyy"));
    see(kSave);
    EXPECT_EQ(saved("birthday"), pickedBirthday());
}

TEST_F(Profile, OneThatNeverArrivedIsNotSavedOverTheServers)
{
    startSignedIn();
    // Queued after the sign-in and before the profile opens, so that it meets the request made by
    // the opening.
    sandbox().failNext("GetProfile", Fault::reply("prc201"));
    openProfile();
    seeToast(translate("TOAST_prc201"));
    tap(kBirthday);
    tap(kAcceptDate);
    tap(kSave);
    seeToast(translate("TOAST_prc301"));
    // The toast came without any SaveProfile request, so the application itself held the save
    // back.
    EXPECT_EQ(sandbox().count("SaveProfile"), 0);

    // With the stored name on show the same tap goes through, and the request carries that name
    // instead of a blank one.
    see("Maria Tamm");
    tap(kSave);
    seeToast(translate("TOAST_prc300"));
    EXPECT_EQ(saved("name"), "Maria Tamm");
}

TEST_F(Profile, TheHomeBannerSavesABirthdayOnce)
{
    const Target banner = Target::key("home.birthday").nth(1);
    startSignedIn();
    sandbox().failNext("SaveProfile", Fault::reply("prc301"));
    // The queued fault covers only the first save, so the order of the toasts matters: the first
    // round is refused, and the second starts again from the banner and succeeds.
    for (const char *toast : {"TOAST_prc301", "TOAST_prc300"}) {
        tap(banner);
        tap(kAcceptDate);
        seeToast(translate(toast));
    }
    EXPECT_EQ(User::client().birthday, pickedBirthday());
    tap(banner);
    seeToast(translate("toast_birthday_already_added"));
}

TEST_F(Profile, TheRankCountsDownAndIsAskedForOnceAMinuteWhenItHasRunOut)
{
    startAtProfile();
    // Copied out, so that profile replies during the test cannot move the moment the steps are
    // counted from. The signed-in user must have a rank with an expiry.
    const QDateTime expiry = *User::client().rank->expiry;
    const int asked = sandbox().count("GetProfile");
    // The info tab has to be the selected one, as it is on arrival: the cast gives null for any
    // other tab.
    ProfileRankFragment *card =
        qobject_cast<ProfileInfoScreen *>(BaseHandler::root().activeScreen<ProfileScreen>()->tabs()->selectedTab())
            ->rank();
    // Until the card has ticked at the new time, and what that tick asked for has come back.
    const auto passTo = [&](int seconds) {
        const QDateTime moment = expiry.addSecs(seconds);
        bool hasTicked = false;
        // Connected before the clock is set, so that a tick sent at once is not missed. The
        // comparison ignores ticks that still belong to the earlier time.
        const QMetaObject::Connection ticks = QObject::connect(
            card, &ProfileRankFragment::changed, [&] { hasTicked |= AppManager::shared().now() >= moment; });
        Clock::set(moment);
        waitFor([&] { return hasTicked; }, "the rank card's tick");
        // The connection refers to a local variable while the card lives on, so it has to end
        // before this function returns.
        QObject::disconnect(ticks);
        waitForReplies();
    };
    // 3750 seconds are 1 hour, 2 minutes and 30 seconds, hence "01:02:". The seconds are left out
    // of the comparison.
    passTo(-3750);
    see(Target::containing(translate("FRAGMENT_PROFILE_RANK_TIME_TITLE") + " 01:02:"));
    const qreal cardHeight = see(Target::ofType("RankCard"))->height();

    passTo(0);
    seeNo(Target::containing(translate("FRAGMENT_PROFILE_RANK_TIME_TITLE")));
    // The countdown disappears, yet the card keeps its height, so what surrounds it does not move.
    EXPECT_EQ(see(Target::ofType("RankCard"))->height(), cardHeight);
    // One request has gone out by half a minute after the expiry. At 90 seconds at least a minute
    // has passed since it, which makes the second one due.
    passTo(30);
    EXPECT_EQ(sandbox().count("GetProfile"), asked + 1);
    passTo(90);
    EXPECT_EQ(sandbox().count("GetProfile"), asked + 2);
}

TEST_F(Profile, AnOrderAsksForItsDetailsAndTheWayBackShowsTheStoredName)
{
    startAtProfile();
    // Typed but not saved, so that the way back can show whether the edit is dropped.
    fill(kName, "Mia");
    tap(kOrdersTab);
    see("#5004");
    shot("profile-orders");
    tap("#5002");
    seeScreen(Screens::ORDER_DETAILS);
    EXPECT_EQ(sandbox().lastData("GetOrdersById")["orders"], QJsonArray{"5002"});

    pressBack();
    seeScreen(Screens::PROFILE);
    see("#5002");
    // A swipe to the right leads from the orders back to the info tab.
    drag({40, 300}, {300, 300});
    see("Maria Tamm");
    seeNo(kSave);
}

TEST_F(Profile, TheOrdersComeBackFromAnOrderWhereTheyWereScrolledAndTheAddressesAtTheTop)
{
    QJsonArray orders;
    QJsonArray addresses;
    // Twenty rows make both lists long enough to scroll: orders 6001 to 6020, and addresses 901 to
    // 920 in "Road 1" to "Road 20".
    for (int id = 1; id <= 20; ++id) {
        orders.append(QJsonObject{{"id", 6000 + id}, {"price", 10}});
        addresses.append(QJsonObject{
            {"id", 900 + id}, {"addressValue", QJsonObject{{"cityId", 2}, {"street", "Road " + QString::number(id)}}}});
    }
    sandbox().failNext("GetOrders", Fault::reply("clc_200", {{"items", orders}}).always());
    sandbox().failNext("GetAddresses", Fault::reply("cus800", {{"items", addresses}}).always());
    // Looks up the screen and its selected tab at each call, so it stays right after a change of
    // tab and after the return from the order.
    const auto firstShownRow = [] {
        auto *profile = qobject_cast<ProfileScreen *>(BaseHandler::root().navigator().activeScreen());
        return profile->tabs()->selectedTab()->rows()->scrollPosition().x();
    };
    startAtProfile();
    tap(kAddressesTab);
    scrollTo(Target("Road 20"));
    tap(kOrdersTab);
    scrollTo(Target("#6020"));
    const qreal ordersRow = firstShownRow();
    // At row 0 the later comparison would hold even if the position had been lost.
    ASSERT_GT(ordersRow, 0);
    const QJsonObject order{{"id", 6020}, {"products", QJsonArray{QJsonObject{{"id", 501}, {"amount", 1}}}}};
    sandbox().failNext("GetOrdersById", Fault::reply("ors_800", {{"items", QJsonArray{order}}}));
    tap("#6020");
    seeScreen(Screens::ORDER_DETAILS);

    pressBack();
    seeScreen(Screens::PROFILE);
    waitFor([&] { return firstShownRow() == ordersRow; }, "the orders at the same place");
    tap(kAddressesTab);
    waitForRest();
    see("Road 1");
    EXPECT_EQ(firstShownRow(), 0);
}

TEST_F(Profile, ADeleteHitsTheAddressOnShow)
{
    startSignedIn();
    // Taken before the stale list replaces it: these ids are the ones the deletes are expected to
    // send.
    const QList<MAddress> addresses = User::addressHistory();
    const auto stale = [](int id) {
        return QJsonObject{{"id", id}, {"addressValue", QJsonObject{{"cityId", 2}, {"street", "Old Road"}}}};
    };
    User::setAddressHistory(QJsonArray{stale(901), stale(902)});
    // The reply is held until the release below, so the stale addresses are certain to be on show
    // first and then to be replaced in place.
    sandbox().failNext("GetAddresses", Fault::stall());
    openProfile();
    tap(kAddressesTab);
    see("Old Road");
    sandbox().release();
    see("Pine Shore Road, " + translate("ORDER_HISTORY_ADDRESS_HOUSE") + " 8");
    shot("profile-addresses");

    // After a refused delete the row stays, and the loop below deletes the same one again.
    sandbox().failNext("RemoveClientAddress", Fault::reply("cus_1301"));
    tap(kDelete.nth(1));
    seeToast(translate("TOAST_cus_1301"));
    // From the last row to the first, so that a removal does not shift the row that is still to be
    // deleted.
    for (const int row : {1, 0}) {
        tap(kDelete.nth(row));
        seeToast(translate("TOAST_cus_1300"));
        EXPECT_EQ(sandbox().lastData("RemoveClientAddress")["address"], QString::number(addresses[row].id));
    }
    see(kNoAddresses);
    shot("profile-no-addresses");
}

TEST_F(Profile, LostAddressesEndTheWaitWithoutAStormOfRequests)
{
    sandbox().failNext("GetAddresses", Fault::drop().always());
    startAtProfile();
    tap(kAddressesTab);
    see(kNoAddresses);
    waitForReplies();
    EXPECT_FALSE(sees(Target::ofType("Spinner")));
}

TEST_F(Profile, TheNextGuestSeesNothingOfTheOneWhoSignedOut)
{
    startAtProfile();
    tap(Target::key("FRAGMENT_PROFILE_INFO_PANEL_BUTTON_LOGOUT"));
    seeToast(translate("TOAST_cas500"));
    seeScreen(Screens::MAIN);
    // Only the login outlives the signing out. The sign-in form shows it again further down.
    EXPECT_EQ(AuthManager::shared().auth(), MAuth{.login = Sandbox::kDemoPhone});

    // No reply may cover up what was left behind.
    for (const char *method : {"GetBalance", "GetTransactions", "GetOrders", "GetAddresses"})
        sandbox().failNext(method, Fault::drop().always());
    tap(Target::key("home.sign-in").nth(1));
    see("+7 (555) 010-12-34");
    SignInSteps(*this).signIn("75550109999");
    seeScreen(Screens::MAIN);
    // The balance request is lost, so the zero can only come from clearing what the previous guest
    // had.
    EXPECT_EQ(LoyaltyManager::shared().total(), 0);
    EXPECT_TRUE(LoyaltyManager::shared().items().isEmpty());

    openProfile();
    see("75550109999");
    EXPECT_FALSE(sees("Maria Tamm"));
    tap(kOrdersTab);
    see(Target::key("SCREEN_PROFILE_ORDERS_MESSAGE_EMPTY"));
    shot("profile-no-orders");
    tap(kAddressesTab);
    see(kNoAddresses);
}

TEST_F(Profile, StaysOpenWhenTheServerEndsTheSignIn)
{
    startAtProfile();
    tap(kOrdersTab);
    tap("#5002");
    seeScreen(Screens::ORDER_DETAILS);
    const int depth = BaseHandler::root().navigator().stackCount();
    // Both are needed: expired tokens alone could be refreshed, and it is the refused refresh that
    // ends the sign-in.
    sandbox().expireTokens();
    sandbox().refuseRefresh();
    ApiRequests::getProfile();
    waitFor([] { return !AuthManager::shared().isAuthed(); });
    // A screen change set off by the lost sign-in has time to finish before the screen and the
    // stack depth are compared.
    waitForRest();
    seeScreen(Screens::ORDER_DETAILS);
    EXPECT_EQ(BaseHandler::root().navigator().stackCount(), depth);
}
