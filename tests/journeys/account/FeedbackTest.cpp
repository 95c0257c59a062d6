/*
 * Fills in the feedback form as a guest would and compares what is shown with what the sandbox
 * server received. One test begins with an incomplete form, the other takes a signed-in guest's
 * form through a profile reply, a lost send and a refused one. A fault is queued in the sandbox
 * before the tap that meets it.
 */
#include "support/journey/Journey.h"
#include "support/journey/SideDrawer.h"

#include "api/ApiRequests.h"
#include "core/Config.h"
#include "core/LocalesManager.h"

namespace {

const Target kPhone(Config::phonePrompt());
const Target kName = Target::key("screen_feedback_prompt_name");
const Target kSubject = Target::key("screen_feedback_prompt_title");
const Target kMessage = Target::key("screen_feedback_prompt_message");
const Target kSend = Target::key("screen_feedback_button");
const Target kThanks = Target::key("alert_text_feedback");

} // namespace

class Feedback : public Journey {
protected:
    void openForm()
    {
        SideDrawer::choose(*this, "navigation_drawer_block_feedback_title");
        seeScreen(Screens::FEEDBACK);
    }
};

TEST_F(Feedback, EveryMissingFieldIsNamedAndNothingIsSent)
{
    startAtHome();
    openForm();
    shot("feedback-empty");
    fill(kPhone, "755501012");
    tap(kSend);
    // One tap names all four fields, waited for in this order. The nine digits typed above do not
    // count as a phone.
    for (const QString field : {"phone", "name", "title", "text"})
        seeToast(translate("toast_feedback_" + field + "_is_not_valid"));
    shot("feedback-invalid");
    EXPECT_EQ(sandbox().count("SendMessage"), 0);

    // Ten digits pass, and so does a single space in each text field: the text is not trimmed
    // before it is checked.
    fill(kPhone, "7555010123");
    for (const Target &field : {kName, kSubject, kMessage})
        fill(field, " ");
    tap(kSend);
    see(kThanks);
}

TEST_F(Feedback, EachCommitRefillsPhoneAndNameAndTheFormStaysWithAWordUntilTheServerAcceptsIt)
{
    startSignedIn();
    openForm();
    see("Maria Tamm");
    fill(kPhone, "7555");
    fill(kName, "Mia");
    fill(kSubject, "Soup");
    ApiRequests::getProfile();
    waitForReplies();
    see("Maria Tamm");
    see("+7 (555) 010-12-34");
    see("Soup");
    tap(Target::key("fragment_policy_label"));
    seeScreen(Screens::BROWSER);
    pressBack();
    seeScreen(Screens::FEEDBACK);
    see("Maria Tamm");
    // The subject is stored nowhere, so the visit to the policy page drops it, while the name
    // comes back from the account.
    seeNo("Soup");

    fill(kName, "Mia");
    fill(kSubject, "Soup");
    fill(kMessage, "It was lovely ");
    // The counter includes the trailing space: 13 characters up to the last letter, 14 with it.
    see(Target::containing("14 "));
    shot("feedback-filled");

    // After a lost reply, which is told, and a refusal, which is not, the form stays as it was.
    sandbox().failNext("SendMessage", Fault::drop());
    tap(kSend);
    seeToast(translate("TOAST_FAULT_ERROR"));
    sandbox().failNext("SendMessage", Fault::reply("fb_101"));
    tap(kSend);
    waitForReplies();
    seeScreen(Screens::FEEDBACK);
    see("Soup");
    see("It was lovely ");
    EXPECT_FALSE(sees(kThanks));

    tap(kSend);
    see(kThanks);
    shot("feedback-thanks");
    tap(Target::key("ALERT_BUTTON_DESTROY"));
    seeScreen(Screens::MAIN);
    // The phone is the account's, because the profile reply replaced the typed 7555. The name is
    // the typed one, and the trailing space of the text is sent too.
    const QJsonObject message{
        {"phone", '+' + Sandbox::kDemoPhone}, {"name", "Mia"}, {"title", "Soup"}, {"text", "It was lovely "}};
    EXPECT_EQ(sandbox().lastData("SendMessage")["message"], message);
}
