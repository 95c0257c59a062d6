/*
 * Common code of both sign-in steps: `m_text` follows the input through the QML property, and
 * `m_step`, fixed at construction, tells `LoginHandler` what to do with it on `submit`.
 */
#include "features/signin/LoginScreens.h"

#include "core/Config.h"
#include "core/StringFormatter.h"
#include "domain/account/AuthManager.h"
#include "features/signin/LoginHandler.h"

LoginScreen::LoginScreen(Screens::Id id, const QString &view, Operations::Operation step)
    : BaseScreen(id, view), m_step(step)
{
    setTitleKey("SCREEN_LOGIN_TITLE");
}

QString LoginScreen::phoneMask()
{
    return Config::phonePrompt();
}

QString LoginScreen::phone()
{
    return StringFormatter::getPhoneNumberWithFormat(AuthManager::shared().auth().login, phoneMask());
}

void LoginScreen::submit()
{
    LoginHandler::perform({.operation = m_step, .value = m_text});
}

void LoginScreen::openPolicy()
{
    LoginHandler::perform({Operations::CONFIDENCE});
}

void LoginScreen::setText(const QString &text)
{
    m_text = text;
    // A write from QML raises this signal through the property itself, but an assignment in C++
    // does not.
    emit textChanged();
}
