/*
 * Turns messages into translated rows, and reports a login or just hides, depending on which
 * button is pressed.
 */
#include "ui/popups/InfoPopup.h"

#include "core/Config.h"
#include "core/LocalesManager.h"

InfoPopup::InfoPopup(QString title, const QList<Message> &messages)
    : BasePopup(Screens::POPUP_INFO, "Ui/popups/InfoView", PopupStyle::dialog(24)), m_title(std::move(title))
{
    Rows rows;
    for (const Message &message : messages) {
        rows.append(InfoPopupRow{translateOrKeep(message.title), translateOrKeep(message.text)});
        // One matching message is enough; later ones cannot clear the flag.
        m_offersSignIn |= message.id == Config::ERROR_ORDER_CREATE_NEED_AUTH;
    }
    m_rows.setRows(rows);
}

QStringList InfoPopup::labels() const
{
    QStringList labels{translate("POPUP_INFO_BUTTON_DESTROY")};
    if (m_offersSignIn)
        labels.prepend(translate("popup_info_button_auth"));
    return labels;
}

void InfoPopup::press(int index)
{
    // Index 0 means signing in only when labels() has put that button first; otherwise it is the
    // closing button.
    if (m_offersSignIn && index == 0)
        finish(Operations::LOGIN);
    else
        hide();
}
