/*
 * Serves the feedback form in two steps. `perform` checks the fields and sends the message, or
 * opens the policy, and leaves the form open; `closeAndThank` follows once `FeedbackScreen` has
 * seen the server's acceptance.
 */
#include "features/feedback/FeedbackHandler.h"

#include "api/ApiRequests.h"
#include "api/Messages.h"
#include "core/Config.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "features/feedback/FeedbackScreen.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/Toast.h"
#include "ui/web/BrowserScreen.h"

namespace {

void send(FeedbackScreen &form)
{
    // The checks and the request share this copy of the fields, so what was checked is what is
    // sent.
    const FeedbackMessage message{
        .phone = StringFormatter::getPlusPhoneNumber(form.phone()->text()),
        .name = form.name()->text(),
        .title = form.subject()->text(),
        .text = form.message()->text(),
    };

    bool isValid = true;
    // Does not stop at the first failure: an empty name and an empty text mark both fields and ask
    // for two toasts.
    const auto require = [&isValid](bool holds, FeedbackField *field, const QString &complaintKey) {
        if (holds)
            return;
        isValid = false;
        field->markError();
        Toast::showToast(translate(complaintKey));
    };
    // Measures the phone as it will be sent, reduced by `getNumberString`, and not the typed text.
    require(StringFormatter::getNumberString(message.phone).size() >= Config::minCount_phone, form.phone(),
            "toast_feedback_phone_is_not_valid");
    require(!message.name.isEmpty(), form.name(), "toast_feedback_name_is_not_valid");
    require(!message.title.isEmpty(), form.subject(), "toast_feedback_title_is_not_valid");
    require(!message.text.isEmpty(), form.message(), "toast_feedback_text_is_not_valid");

    if (isValid)
        ApiRequests::sendRecall(message);
}

} // namespace

void FeedbackHandler::perform(FeedbackScreen &screen, Operations::Operation operation)
{
    if (operation == Operations::APPLY)
        send(screen);
    else if (operation == Operations::CONFIDENCE)
        BrowserScreen::openPolicy();
}

void FeedbackHandler::closeAndThank()
{
    // Names no screen, so the form must still be the one on show.
    root().popScreen(Root::transitionLeftFunction());
    PopupLayer::open<AlertPopup>(AlertPopup::Content{
        .title = translate("alert_title_feedback"),
        .text = translate("alert_text_feedback"),
        .buttons = {{translate("ALERT_BUTTON_DESTROY")}},
    });
}
