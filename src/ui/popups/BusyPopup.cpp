/*
 * Gives the dialog style shorter timings and keeps the caption, whose change signal is emitted
 * only when the new text differs from the old.
 */
#include "ui/popups/BusyPopup.h"

namespace {

PopupStyle busyStyle()
{
    PopupStyle style = PopupStyle::dialog(24);
    style.entrance = Scheduler::Duration(100);
    style.exit = Scheduler::Duration(200);
    style.dimming = Scheduler::Duration(200);
    return style;
}

} // namespace

BusyPopup::BusyPopup() : BasePopup(Screens::BUSY_LOADER, "Ui/popups/BusyView", busyStyle()) {}

void BusyPopup::setCaption(const QString &caption)
{
    if (std::exchange(m_caption, caption) != caption)
        emit captionChanged();
}
