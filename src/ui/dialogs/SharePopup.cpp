#include "ui/dialogs/SharePopup.h"

#include "core/LocalesManager.h"
#include "ui/popups/Toast.h"

#include <QClipboard>
#include <QGuiApplication>

SharePopup::SharePopup(QString text)
    : BasePopup(Screens::NONE, "Ui/dialogs/ShareView", PopupStyle::sheet()), m_text(std::move(text))
{
}

void SharePopup::copy()
{
    if (!beginClosing())
        return;
    QGuiApplication::clipboard()->setText(m_text);
    Toast::showToast(LocalesManager::shared().getValue("share_toast_copied"));
}
