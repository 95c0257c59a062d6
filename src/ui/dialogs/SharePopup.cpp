/*
 * Shows a text with a copy button, whose label and confirmation are picked by the current locale.
 */
#include "ui/dialogs/SharePopup.h"

#include "core/LocalesManager.h"
#include "ui/popups/Toast.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

namespace {

struct StandInTexts {
    QString copy, copied;
};

StandInTexts standInTexts()
{
    const QString locale = LocalesManager::shared().current();
    if (locale == "ru_RU")
        return {u"Копировать"_s, u"Текст скопирован"_s};
    if (locale == "et_EE")
        return {u"Kopeeri"_s, u"Tekst on kopeeritud"_s};
    // Any other locale gets English.
    return {u"Copy"_s, u"The text has been copied"_s};
}

} // namespace

QString SharePopup::copyLabel()
{
    return standInTexts().copy;
}

SharePopup::SharePopup(QString text)
    : BasePopup(Screens::NONE, "Ui/dialogs/ShareView", PopupStyle::sheet()), m_text(std::move(text))
{
}

void SharePopup::copy()
{
    // A call that `beginClosing` refuses leaves the clipboard alone and shows no confirmation.
    if (!beginClosing())
        return;
    QGuiApplication::clipboard()->setText(m_text);
    Toast::showToast(standInTexts().copied);
}
