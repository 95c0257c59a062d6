#include "features/choices/ChoiceSheet.h"

#include "features/choices/ChoiceDp.h"

ChoiceSheet::ChoiceSheet(Screens::Id id, ProductChoice choice, Provider provider)
    : BasePopup(id, "Choices/ChoiceSheetView", PopupStyle::sheet()), m_choice(std::move(choice)),
      m_rows(VerticalLayoutBuilder().setHorizontalPadding(8).setPaddingBottom(12).useVirtualLayout(false).build())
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
