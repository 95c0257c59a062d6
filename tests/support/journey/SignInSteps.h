#pragma once

#include "support/Sandbox.h"
#include "support/journey/Guest.h"

/// The guest's way through the sign-in screens, from the first of them.
class SignInSteps {
public:
    explicit SignInSteps(Guest &guest) : m_guest(guest) {}

    void askForCode(const QString &phone = Sandbox::kDemoPhone)
    {
        m_guest.seeScreen(Screens::LOGIN1);
        m_guest.fill(Target::ofType("StyledInput"), phone);
        m_guest.tap(Target::key("SCREEN_LOGIN_BUTTON_LOGIN"));
    }

    void enterCode(const QString &code = Sandbox::kSmsCode)
    {
        m_guest.seeScreen(Screens::LOGIN2);
        m_guest.fill(Target::key("SCREEN_LOGIN_INPUT_PIN"), code);
        // The title may read the same as the button.
        m_guest.tap(Target::key("SCREEN_LOGIN_BUTTON_PIN").near(code));
    }

    void signIn(const QString &phone = Sandbox::kDemoPhone)
    {
        askForCode(phone);
        enterCode();
    }

private:
    Guest &m_guest;
};
