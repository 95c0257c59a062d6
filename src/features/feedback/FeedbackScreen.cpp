/*
 * Holds the fields of the form and passes the guest's actions to `FeedbackHandler`, which reads
 * the fields back through the screen. The server's answer comes in through `api_eventHandler`.
 */
#include "features/feedback/FeedbackScreen.h"

#include "core/CharacterCount.h"
#include "core/Config.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "domain/account/AuthManager.h"
#include "domain/account/User.h"
#include "features/feedback/FeedbackHandler.h"
#include "transport/ApiEvent.h"
#include "transport/ApiNames.h"

FeedbackScreen::FeedbackScreen() : BaseScreen(Screens::FEEDBACK, "Feedback/FeedbackView")
{
    setTitleKey("screen_feedback_title");
    // `counter` is computed from the message text, so without this link the view would keep
    // showing the old count.
    connect(&m_message, &FeedbackField::changed, this, &FeedbackScreen::counterChanged);
}

QString FeedbackScreen::phoneMask()
{
    return Config::phonePrompt();
}

QString FeedbackScreen::counter() const
{
    return characterCountText(m_message.text(), kLongestMessage);
}

void FeedbackScreen::apply()
{
    FeedbackHandler::perform(*this, Operations::APPLY);
}

void FeedbackScreen::openPolicy()
{
    FeedbackHandler::perform(*this, Operations::CONFIDENCE);
}

// Closing at the send would thank the guest for a message that may never arrive, and lose what they wrote.
void FeedbackScreen::api_eventHandler(const ApiEvent &event)
{
    // Any other result code leaves the form open with its text.
    if (event.request.method == ApiMethod::SEND_MESSAGE && event.resultCode == "fb_100")
        FeedbackHandler::closeAndThank();
}

void FeedbackScreen::commitData()
{
    AuthManager &login = AuthManager::shared();
    // For a guest who is not signed in no field is touched, so a commit keeps what they typed.
    if (!login.isAuthed())
        return;
    m_phone.setText(StringFormatter::getPhoneNumberWithFormat(login.auth().login, phoneMask()));
    // `setText` has no limit of its own, so a longer profile name is cut to 50 characters here.
    m_name.setText(User::client().name.left(kLongestName));
}
