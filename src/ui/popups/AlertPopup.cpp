#include "ui/popups/AlertPopup.h"

AlertPopup::AlertPopup(Content content)
    : BasePopup(Screens::POPUP_ALERT, "Ui/popups/AlertView", PopupStyle::dialog(16)), m_content(std::move(content))
{
}

QStringList AlertPopup::labels() const
{
    QStringList labels;
    for (const AlertButton &button : m_content.buttons)
        labels.append(button.label);
    return labels;
}

void AlertPopup::press(int index)
{
    finish(m_content.buttons.at(index).operation, m_content.request);
}

void AlertPopup::this_backHandler()
{
    hide();
}
