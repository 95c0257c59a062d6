#include "ui/dialogs/PickerPopup.h"

PickerPopup::PickerPopup(Screens::Id id, QString title, QString acceptLabel, QString cancelLabel)
    : BasePopup(id, "Ui/dialogs/PickerView", PopupStyle::sheet()), m_title(std::move(title)),
      m_acceptLabel(std::move(acceptLabel)), m_cancelLabel(std::move(cancelLabel))
{
}

void PickerPopup::accept()
{
    if (beginClosing())
        answer();
}

PickerWheel *PickerPopup::addWheel(const QStringList &titles, const QString &name, double weight)
{
    auto *wheel = new PickerWheel(titles, name, weight, this);
    m_wheels.append(wheel);
    m_totalWeight += weight;
    return wheel;
}
