/*
 * Takes pictures of the profile, the drawer's pages and the push messages. Before a picture the
 * walk waits for a sign of what it should show, mostly a screen or a translated key, so the shots
 * do not depend on timing. Steps build on the screen that the step before has left, so pages and
 * pickers are closed with pressBack() before the walk goes on beneath them.
 */
#include "Tour.h"

#include "core/Json.h"
#include "features/about/SecretPopup.h"
#include "platform/simulated/SimulatedPushService.h"
#include "support/journey/SideDrawer.h"
#include "support/journey/SignInSteps.h"

#include <QDir>
#include <QSaveFile>

TEST_F(Tour, Profile)
{
    startAtHome();
    SideDrawer::choose(*this, "NAVIGATION_DRAWER_BLOCK_CABINET_BUTTON_AUTH");
    picture(Screens::LOGIN1, "sign-in-phone");
    SignInSteps steps(*this);
    steps.askForCode();
    picture(Screens::LOGIN2, "sign-in-code");
    steps.enterCode();
    seeScreen(Screens::MAIN);
    // The home screen can be up while replies are still on their way, and the drawer is to be
    // pictured after them.
    waitForReplies();

    SideDrawer::open(*this);
    picture("drawer");
    tapKey("NAVIGATION_DRAWER_BLOCK_CABINET_BUTTON_PROFILE_INFO");
    picture(Screens::PROFILE, "profile");
    tapKey("FRAGMENT_PROFILE_INFO_PANEL_INPUT_PROMPT_DATE");
    picture(Target::ofType("PickerView"), "picker-date");
    // The picker lies over the profile and has to go before a title on it is tapped.
    pressBack();
    tapKey("SCREEN_PROFILE_TITLE_ADDRESSES");
    picture(Target::ofType("ProfileAddressRenderer"), "profile-addresses");
    tapKey("SCREEN_PROFILE_TITLE_ORDERS");
    // An order number reads the same in every language, so it can be named literally.
    picture("#5004", "profile-orders");
    tap("#5004");
    picture(Screens::ORDER_DETAILS, "order-details");
    tapKey("POPUP_ORDER_REVIEW_TITLE");
    picture(Target::key("POPUP_ORDER_REVIEW_BUTTON_OK"), "order-review");
}

TEST_F(Tour, DrawerPages)
{
    startAtHome();
    SideDrawer::choose(*this, "navigation_drawer_block_feedback_title");
    picture(Screens::FEEDBACK, "feedback");
    tapKey("fragment_policy_label");
    seeWebPage("/");
    picture("policy");
    // Two steps back: the first leaves the policy page, the second the feedback screen it was
    // opened from.
    pressBack();
    pressBack();

    SideDrawer::open(*this);
    scrollTo(Target::key("drawer.delivery"));
    picture("drawer-end");
    tapKey("navigation_drawer_block_rateapp_title");
    picture(Target::ofType("RatingBar"), "rate-app");
    pressBack();

    SideDrawer::choose(*this, "NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_APP");
    seeWebPage("");
    picture(Screens::ABOUT_APP, "about");
    // Opened in code, without the way a user would take to it.
    PopupLayer::open<SecretPopup>();
    picture(Target::ofType("SecretView"), "server-switch");
}

TEST_F(Tour, PushMessages)
{
    startSignedIn();
    // QSaveFile does not create folders, so opening the message would fail without this one.
    QDir().mkpath(SimulatedPushService::inboxFolder());
    for (const auto &[type, name] : {std::pair{1, "push-page"}, {4, "push-alert"}, {1024, "push-bonuses"}}) {
        // QSaveFile writes to a temporary file and renames it in commit(), so whoever reads the
        // folder does not meet half a message under the final name.
        QSaveFile message(SimulatedPushService::inboxFolder() + '/' + name + ".json");
        ASSERT_TRUE(message.open(QIODevice::WriteOnly));
        message.write(Json::serialize(QJsonObject{{"uid", type},
                                                  {"documentType", type},
                                                  {"title", translate("news.pizza")},
                                                  {"text", translate("news.pizza.text")},
                                                  {"sum", 150},
                                                  {"image", sandbox().origin() + "/pictures/dish-four-cheese.png"}}));
        ASSERT_TRUE(message.commit());
        picture(Target::key("dialog_button_close"), name);
        tapKey("dialog_button_close");
        // The next message is recognised by the same button, so the old dialog has to be gone or
        // it would be pictured again.
        seeNo(Target::key("dialog_button_close"));
    }
}
