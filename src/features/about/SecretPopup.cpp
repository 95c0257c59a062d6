#include "features/about/SecretPopup.h"

#include "domain/account/App.h"

namespace {

PopupStyle closingAtOnce()
{
    PopupStyle style = PopupStyle::fullStage();
    style.exit = {};
    return style;
}

} // namespace

SecretPopup::SecretPopup() : BasePopup(Screens::NONE, "About/SecretView", closingAtOnce())
{
    const QString stored = App::customServer().value_or(QString());
    m_server = stored.isEmpty() ? Config::API_URL() : stored;
}

void SecretPopup::setServer(const QString &address)
{
    m_server = address;
    m_outcome.clear();
    emit changed();
}

void SecretPopup::apply()
{
    const QString &address = m_server;
    // The start refuses a stored server that is no web address, so kept, it would show as applied while the app
    // goes on talking to the default server.
    if (App::isServerAddress(address)) {
        App::setCustomServer(address == Config::API_URL() ? QStringLiteral("") : address);
        App::writeToStorage();
        m_outcome.clear();
    } else {
        m_outcome = "Not applied: enter an http or https address.";
    }
    emit changed();
}
