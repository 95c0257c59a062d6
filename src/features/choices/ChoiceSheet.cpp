#include "features/choices/ChoiceSheet.h"

#include "features/choices/ChoiceDp.h"

using namespace std::chrono_literals;

namespace {

/// The sheet rises after the overlay has begun to dim, and has sunk before the overlay is clear.
PopupStyle style()
{
    PopupStyle style = PopupStyle::sheet();
    style.dimming = 300ms;
    style.entranceDelay = 100ms;
    style.entrance = style.exit = 200ms;
    style.easing = QEasingCurve::Linear;
    return style;
}

} // namespace

ChoiceSheet::ChoiceSheet(Screens::Id id, ProductChoice choice, Provider provider)
    : BasePopup(id, "Choices/ChoiceSheetView", style()), m_choice(std::move(choice)),
      m_rows(VerticalLayoutBuilder().setPaddingBottom(40).useVirtualLayout(false).build())
{
    m_rows.setRows(provider(m_choice));
    connect(&m_rows, &RowModel::reported, this, [this, provider](const CustomEvent &event) {
        m_choice.perform(event);
        m_rows.setRows(provider(m_choice));
        emit barChanged();
    });
}

QString ChoiceSheet::title() const
{
    return ChoiceDp::title(m_choice.product());
}
