#include "ui/dialogs/ListPicker.h"

ListPicker::ListPicker(const PickerOptions &options)
    : PickerPopup(Screens::NONE, options.title, options.acceptLabel, options.cancelLabel)
{
    for (const PickerColumn &column : options.columns) {
        PickerWheel *wheel = addWheel(column.items, column.name);
        const bool hasPreset = column.currentIndex >= 0 && column.currentIndex < column.items.size();
        wheel->select(hasPreset ? column.currentIndex : 0);
        connect(wheel, &PickerWheel::turned, wheel, qOverload<int>(&PickerWheel::select));
        if (!m_first)
            m_first = wheel;
    }
}

void ListPicker::answer()
{
    if (m_first && !m_first->titles().isEmpty())
        emit answered(m_first->titles().at(m_first->selectedIndex()), m_first->selectedIndex());
}
