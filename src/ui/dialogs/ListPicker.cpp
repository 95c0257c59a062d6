/*
 * Turns each column of the options into a wheel, keeps them in `m_columns`, and hands the whole
 * list to `showWheels` again after a turn.
 */
#include "ui/dialogs/ListPicker.h"

ListPicker::ListPicker(const PickerOptions &options)
    : PickerPopup(Screens::NONE, options.title, options.acceptLabel, options.cancelLabel)
{
    for (const PickerColumn &column : options.columns) {
        // A preset outside the items, such as -1 or 3 of 3 items, falls back to row 0.
        const bool hasPreset = column.currentIndex >= 0 && column.currentIndex < column.items.size();
        m_columns.append({.titles = column.items,
                          .selectedIndex = hasPreset ? column.currentIndex : 0,
                          .share = 1.0 / static_cast<double>(options.columns.size()),
                          .name = column.name});
    }
    showWheels(m_columns);
}

void ListPicker::turn(int wheel, int row)
{
    m_columns[wheel].selectedIndex = row;
    showWheels(m_columns);
}

void ListPicker::answer()
{
    // With no columns this is a wheel without titles, so nothing is answered.
    const PickerWheel first = m_columns.value(0);
    if (!first.titles.isEmpty())
        emit answered(first.titles.at(first.selectedIndex), first.selectedIndex);
}
