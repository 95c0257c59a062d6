/*
 * Edits a draft of the ordering server's address, which begins as the stored one or else the
 * default. Changes stay in the popup until `apply` hands them to `App` and has them written to
 * storage.
 */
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
    emit changed();
}

void SecretPopup::apply()
{
    App::setCustomServer(m_server == Config::API_URL() ? QStringLiteral("") : m_server);
    App::writeToStorage();
}
