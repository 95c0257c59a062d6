/*
 * Drives the dialog in which a guest asks for the price of a product on request, from the menu
 * button to the message the sandbox receives. The tests share one way into the dialog, then check
 * what is sent, how often, and that the cart stays empty or the typed text stays put.
 */
#include "support/journey/MenuJourney.h"

#include "core/Config.h"

namespace {

const Target kName = Target::key("popup_complicated_product_prompt_name");
const Target kSend = Target::key("popup_complicated_product_button");
const QString kShownPhone = "+7 (555) 010-12-34";

class CallBack : public MenuJourney {
protected:
    void askForThePrice()
    {
        startAtHome();
        openSection(40);
        tap(Target::key("renderer_menu_product_complicated_button"));
        see(kName);
    }
};

} // namespace

TEST_F(CallBack, NeedsBothFieldsAndIsSentOnce)
{
    askForThePrice();
    shot("call-back");
    fill(kName, "Anna");
    tap(kSend);
    seeToast(translate("toast_fill_inputs"));

    // Twelve digits are typed and the message below carries the first eleven, so the surplus 9 is
    // dropped.
    fill(Config::phonePrompt(), "755501012349");
    doubleTap(kSend);
    see(Target::key("ALERT_TEXT_fb_100"));
    shot("call-back-accepted");
    tap(Target::key("ALERT_BUTTON_OK"));
    seeNo(kSend);

    const QString title = translate("alert_title_feedback_price");
    const QJsonObject message{
        {"phone", "75550101234"}, {"name", "Anna"}, {"title", title}, {"text", title + " 404 " + nameOf(404)}};
    EXPECT_EQ(sandbox().lastData("SendMessage")["message"].toObject(), message);
    EXPECT_EQ(sandbox().count("SendMessage"), 1);
    EXPECT_EQ(cart().amount(), 0);
}

TEST_F(CallBack, AFailureShowsAnErrorAndKeepsWhatWasTyped)
{
    askForThePrice();
    fill(kName, "Anna");
    fill(Config::phonePrompt(), "75550101234");
    // Taken before the refusal, so that any toast the refusal brought would show as a difference.
    const QStringList toastsBefore = toasts();
    sandbox().failNext("SendMessage", Fault::reply("fb_101"));
    tap(kSend);
    waitForReplies();
    EXPECT_EQ(toasts(), toastsBefore) << "a refusal leaves the dialog as it was";
    sandbox().failNext("SendMessage", Fault::drop());
    tap(kSend);
    seeToast(translate("TOAST_FAULT_ERROR"));
    see("Anna");
    see(kShownPhone);
    shot("call-back-refused");

    tap(Target::key("dialog_button_close"));
    seeNo(kSend);
    // The refused and the dropped request both count, and closing the dialog sends nothing more.
    EXPECT_EQ(sandbox().count("SendMessage"), 2);
}

TEST_F(CallBack, ComesBeforeTheVariantsAndNamesAVariantThatIsOnRequest)
{
    // Patched before the start, so that the app loads the menu with both already on request.
    for (const int id : {101, 1022})
        patchMenu("elements", id, {{"isComplicated", 1}});
    startAtHome();
    openSection(10);
    tap(Target::key("renderer_menu_product_complicated_button"));
    see(kName);
    pressBack();

    tap(price(10.50));
    // The variant is picked by what follows the first comma of its name: "A, B, C" would give "B,
    // C".
    tap(nameOf(1022).section(", ", 1));
    tap(Target::ofType("StyledButton"));
    // One character in each field is enough to send.
    fill(kName, "A");
    fill(Config::phonePrompt(), "5");
    tap(kSend);
    see(Target::key("ALERT_TEXT_fb_100"));
    const QString text = sandbox().lastData("SendMessage").value("message")["text"].toString();
    EXPECT_TRUE(text.endsWith(" 1022 " + nameOf(1022))) << text.toStdString();
    EXPECT_EQ(cart().amount(), 0);
}
