/*
 * Signs a guest in by phone and code, and checks where each way into the sign-in leads. From the
 * home banner it ends on the main screen without a check; from a refused order it goes on to the
 * check that was asked for. The number of CreateCheck requests tells these ways apart, so the
 * tests wait for the replies before they count. The rules patched into the sandbox decide whether
 * an order needs a sign-in.
 */
#include "support/journey/Journey.h"
#include "support/journey/OrderForms.h"
#include "support/journey/SignInSteps.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "domain/account/AuthManager.h"
#include "domain/account/User.h"
#include "ui/navigation/BaseHandler.h"

class SignIn : public Journey {
protected:
    void openFromHome()
    {
        startAtHome();
        tap(Target::key("home.sign-in").nth(1));
        seeScreen(Screens::LOGIN1);
    }

    void openFromOrderErrors()
    {
        // With this rule the confirmation below is refused with a notice, whose button opens the
        // sign-in. That refused attempt already counts as one CreateCheck request.
        sandbox().patchRules({{"signInRequired", 1}});
        startAtHome();
        OrderForms forms(*this);
        forms.open(Config::delivery_type_self);
        forms.fillPickUp();
        forms.confirm();
        tap(Target::key("popup_info_button_auth"));
        seeScreen(Screens::LOGIN1);
    }

    SignInSteps steps{*this};
};

TEST_F(SignIn, AWrongThenTheRightCodeSignsInForGood)
{
    // The block is one run of the application and the launch after it is the next, so what is seen
    // there has to come from what the first run stored.
    inEarlierRun([this] {
        openFromHome();
        shot("sign-in-phone");
        steps.askForCode();
        seeToast(translate("dialog_text_api_success_send_code_to_phone"));
        EXPECT_EQ(sandbox().lastData("SendCodeToPhone")["phone"], '+' + Sandbox::kDemoPhone);

        steps.enterCode("999999");
        waitForReplies();
        seeScreen(Screens::LOGIN2);
        // The wrong code stays in the input, and the guest stays on this step.
        see("999999");
        shot("sign-in-wrong-code");
        EXPECT_FALSE(AuthManager::shared().isAuthed());

        // Counted just before the right code, so that registrations made earlier do not matter:
        // the sign-in must add exactly one.
        const int registrations = sandbox().count("Register");
        steps.enterCode();
        seeToast(translate("dialog_text_api_success_create_token_by_session"));
        seeScreen(Screens::MAIN);
        waitForReplies();
        scrollTo(Target::containing("420"));
        EXPECT_EQ(sandbox().count("Register"), registrations + 1);
        EXPECT_EQ(sandbox().count("CreateCheck"), 0);
    });

    launch();
    seeScreen(Screens::MAIN);
    scrollTo(Target::containing("420"));
    EXPECT_EQ(User::client().name, "Maria Tamm");
    // Still the one code from the earlier run, so the second launch signed in without asking for
    // another.
    EXPECT_EQ(sandbox().count("SendCodeToPhone"), 1);
}

TEST_F(SignIn, EachInputHasTheKeyboardOnArrivalAndAfterTheBusyPopupAndOnlyTheNumberAsksForDigits)
{
    openFromHome();
    // Return sends nothing; only the button does.
    const auto enter = [this](const QString &text, const Target &button) {
        // Types without tapping an input first, so the text arrives only if the input already has
        // the keyboard. The count of one request afterwards shows that Return sent nothing.
        waitForRest();
        type(text);
        pressKey(Qt::Key_Return);
        tap(button);
        waitForReplies();
    };
    EXPECT_EQ(see(Target::ofType("StyledInput"))->property("inputMethodHints").toInt(), Qt::ImhDigitsOnly);
    enter(Sandbox::kDemoPhone, Target::key("SCREEN_LOGIN_BUTTON_LOGIN"));
    EXPECT_EQ(sandbox().count("SendCodeToPhone"), 1);
    seeScreen(Screens::LOGIN2);
    EXPECT_EQ(see(Target::ofType("StyledInput"))->property("inputMethodHints").toInt(), Qt::ImhNone);
    enter("99999", Target::key("SCREEN_LOGIN_BUTTON_PIN").near("99999"));
    EXPECT_EQ(sandbox().count("CreateTokenBySession"), 1);
    waitForRest();
    // The refused five digits are still there and the keyboard is back behind them, so one more
    // key turns "99999" into "999998".
    type("8");
    see("999998");
}

TEST_F(SignIn, ARefusalOrAnEmptySuccessKeepsTheGuestOnTheStep)
{
    openFromHome();
    // A refusal with a message of its own shows that message, while a lost reply shows the general
    // error.
    const QList<std::pair<Fault, QString>> refusals{
        {Fault::reply("cas201", {{"message", "No such number"}}), "No such number"},
        {Fault::drop(), translate("TOAST_FAULT_ERROR")},
    };
    for (const auto &[fault, toast] : refusals) {
        sandbox().failNext("SendCodeToPhone", fault);
        steps.askForCode();
        seeToast(toast);
        seeScreen(Screens::LOGIN1);
    }

    // This reply has a code but no data. No token can be taken from it, so the guest stays on the
    // step and no profile is requested.
    sandbox().failNext("CreateTokenBySession", Fault::reply("cas300"));
    steps.signIn();
    seeToast(translate("dialog_text_api_error_create_token_by_session"));
    seeScreen(Screens::LOGIN2);
    EXPECT_EQ(sandbox().count("GetProfile"), 0);
}

TEST_F(SignIn, ASentCodeWithoutASessionLeadsToTheServersRefusalOfTheCode)
{
    openFromHome();
    // The reply brings no session, yet the code step opens. The application sends the code all the
    // same and shows the text of the server's refusal.
    sandbox().failNext("SendCodeToPhone", Fault::reply("cas200"));
    steps.askForCode();
    seeToast(translate("dialog_text_api_success_send_code_to_phone"));
    steps.enterCode();
    seeToast("This code has expired. Please ask for a new one.");
    seeScreen(Screens::LOGIN2);
    EXPECT_EQ(sandbox().lastData("CreateTokenBySession")["session"], "");
    EXPECT_FALSE(AuthManager::shared().isAuthed());
}

TEST_F(SignIn, AfterThePolicyPageEachStepShowsOnlyWhatIsStored)
{
    const auto readPolicy = [this] {
        tap(Target::key("fragment_policy_label"));
        seeScreen(Screens::BROWSER);
        pressBack();
    };
    openFromHome();
    type("75550");
    readPolicy();
    // The partial number 75550 would read "+7 (555) 0". No code was asked for with it, so it is
    // not stored and is gone after the policy page.
    seeNo("+7 (555) 0");

    steps.askForCode();
    seeScreen(Screens::LOGIN2);
    // The letter is dropped and the input ends at six digits, which leaves "123456" of "12a34567".
    fill(Target::key("SCREEN_LOGIN_INPUT_PIN"), "12a34567");
    see("123456");
    readPolicy();
    seeNo("123456");
    see(Target::key("SCREEN_LOGIN_INPUT_PIN"));

    pressBack();
    seeScreen(Screens::LOGIN1);
    // This number was stored when the code was asked for, unlike the partial one above.
    see("+7 (555) 010-12-34");
}

TEST_F(SignIn, FromTheOrderErrorsEndsInOneNewCheck)
{
    openFromOrderErrors();
    steps.signIn();
    seeScreen(Screens::CHECK);
    waitForReplies();
    // One request is the refused confirmation, the other follows the sign-in.
    EXPECT_EQ(sandbox().count("CreateCheck"), 2);
    pressBack();
    // The sign-in screens are gone from the way back, which leads straight from the check to the
    // order form.
    seeScreen(Screens::ORDER_SELF);
    see(OrderForms::kName);
}

TEST_F(SignIn, OneLeftFromTheNoticeStillAsksForTheCheckAtTheNextSuccess)
{
    openFromOrderErrors();
    pressBack();
    seeScreen(Screens::ORDER_SELF);

    // Opened directly and not from the notice, so only the wish left over from the abandoned
    // sign-in can lead to the check.
    BaseHandler::root().pushScreen(Screens::LOGIN1);
    steps.signIn();
    seeScreen(Screens::CHECK);
    waitForReplies();
    EXPECT_EQ(sandbox().count("CreateCheck"), 2);
}

TEST_F(SignIn, OneFromTheHomeBannerAsksForNoCheckThoughTheFlagWasLeftSet)
{
    startAtHome();
    // Sets the flag by hand, as a sign-in abandoned after an order would leave it. Coming from the
    // banner must not act on it.
    User::setSettingByKey(Operations::text(Operations::ORDER_AFTER_LOGIN), true);
    tap(Target::key("home.sign-in").nth(1));
    steps.signIn();
    seeScreen(Screens::MAIN);
    waitForReplies();
    EXPECT_EQ(sandbox().count("CreateCheck"), 0);
}

TEST_F(SignIn, OverTheCheckReplacesItAndSoDoesSigningOut)
{
    startAtHome();
    OrderForms(*this).reachCheckByPickUp();
    // Changed only once the check is open, so the refusal meets the guest on the check itself and
    // not on the form.
    sandbox().patchRules({{"signInRequired", 1}});
    tap(Target::key("SCREEN_CHECK_BUTTON_APPLY"));
    tap(Target::key("popup_info_button_auth"));
    steps.signIn();
    waitForRequests("CreateCheck", 2);
    waitForReplies();
    seeScreen(Screens::CHECK);
    // The wait above ends at the second request; counting again after the replies shows that no
    // third one followed.
    EXPECT_EQ(sandbox().count("CreateCheck"), 2);

    // Without this the check requested after the signing out would be refused, as the guest is
    // then no longer signed in.
    sandbox().patchRules({{"signInRequired", 0}});
    BaseHandler::root().pushScreen(Screens::PROFILE);
    tap(Target::key("FRAGMENT_PROFILE_INFO_PANEL_BUTTON_LOGOUT"));
    waitForRequests("CreateCheck", 3);
    waitForReplies();
    seeScreen(Screens::CHECK);
    pressBack();
    // One step back reaches the order form, so the new checks replaced the first and did not pile
    // up on it.
    seeScreen(Screens::ORDER_SELF);
    EXPECT_THAT(sandbox().orders(), testing::IsEmpty());
}

TEST_F(SignIn, OneThatTheServerEndsAsksForItsCheckAgain)
{
    startSignedIn();
    OrderForms(*this).reachCheckByPickUp();
    // The tap on apply then meets an expired token that cannot be refreshed. The sign-in ends, a
    // new check is requested, and the order is not placed.
    sandbox().expireTokens();
    sandbox().refuseRefresh();
    tap(Target::key("SCREEN_CHECK_BUTTON_APPLY"));
    waitForRequests("CreateCheck", 2);
    waitForReplies();
    seeScreen(Screens::CHECK);
    EXPECT_FALSE(AuthManager::shared().isAuthed());
    EXPECT_THAT(sandbox().orders(), testing::IsEmpty());
}

// Before the sign-in there is nothing to refresh, and the code that was sent still signs in.
TEST_F(SignIn, AnExpiredTokenOnTheCodeAsksForNoRefreshAndTheCodeStillWorks)
{
    openFromHome();
    steps.askForCode();
    sandbox().failNext("CreateTokenBySession", Fault::reply("s152"));
    steps.enterCode();
    waitForReplies();
    seeScreen(Screens::LOGIN2);
    // The same code again, with no new one asked for: the failed attempt has not used it up.
    steps.enterCode();
    seeScreen(Screens::MAIN);
    EXPECT_TRUE(AuthManager::shared().isAuthed());
    EXPECT_EQ(sandbox().count("RefreshToken"), 0);
}
