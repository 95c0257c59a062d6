/*
 * Holds a sheet's texts and hands its wheels to the row model, leaving the answer to the subclass.
 */
#include "ui/dialogs/PickerPopup.h"

PickerPopup::PickerPopup(Screens::Id id, QString title, QString acceptLabel, QString cancelLabel)
    : BasePopup(id, "Ui/dialogs/PickerView", PopupStyle::sheet()), m_title(std::move(title)),
      m_acceptLabel(std::move(acceptLabel)), m_cancelLabel(std::move(cancelLabel))
{
}

void PickerPopup::accept()
{
    // A close that `beginClosing` refuses gives no answer.
    if (beginClosing())
        answer();
}

void PickerPopup::showWheels(const QList<PickerWheel> &wheels)
{
    m_wheels.setRows({wheels.begin(), wheels.end()});
}
