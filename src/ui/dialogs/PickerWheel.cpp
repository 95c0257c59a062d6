/*
 * Holds one wheel's titles and selection and signals when they are set.
 */
#include "ui/dialogs/PickerWheel.h"

PickerWheel::PickerWheel(QStringList titles, QString name, double weight, QObject *parent)
    : QObject(parent), m_titles(std::move(titles)), m_name(std::move(name)), m_weight(weight)
{
}

void PickerWheel::setTitles(const QStringList &titles)
{
    // An equal list sends no signal.
    if (std::exchange(m_titles, titles) != titles)
        emit titlesChanged();
}

void PickerWheel::select(int index, int firstAllowed, int lastAllowed)
{
    m_selectedIndex = index;
    m_firstAllowed = firstAllowed;
    m_lastAllowed = lastAllowed;
    // Sent once all three are stored, so a listener sees the row together with its own limits.
    emit selectionChanged();
}
