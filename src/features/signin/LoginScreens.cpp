#include "features/signin/LoginScreens.h"

#include "core/Config.h"
#include "core/StringFormatter.h"
#include "domain/account/AuthManager.h"
#include "features/signin/LoginHandler.h"

namespace {
const QString kText = QStringLiteral("text");
}

LoginScreen::LoginScreen(Screens::Id id, const QString &view, Operations::Operation step, QString text)
    : BaseScreen(id, view), m_step(step), m_text(std::move(text))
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

QVariantMap LoginScreen::screenProperties()
{
    return {{kText, m_text}};
}

void LoginScreen::restoreProperties()
{
    m_text = restoredProperties()[kText].toString();
    emit textChanged();
}
