/*
 * Lists items as translated rows and narrows them by a typed text. Each row carries its item's
 * index in the full list, so a reported row leads back to the right item after filtering. Choosing
 * one finishes the popup with the caller's operation.
 */
#include "ui/popups/SearchDrawer.h"

#include "core/LocalesManager.h"

namespace {

PopupStyle drawerStyle()
{
    return {.placement = AnchorLayoutDataBuilder(0, 0, 0).percentWidth(75).build(),
            .closesOnOutsideTap = true,
            .slidesFrom = PopupStyle::Edge::Right,
            .slidesOut = true,
            .opacityBefore = 1,
            .opacityAfter = 1,
            .easing = QEasingCurve::OutCirc,
            .exitEasing = QEasingCurve::InCirc};
}

} // namespace

SearchDrawer::SearchDrawer(QList<Item> items, Operations::Operation key, QString title)
    : BasePopup(Screens::DRAWER_SEARCH, "Ui/popups/SearchDrawerView", drawerStyle()), m_items(std::move(items)),
      m_title(std::move(title)), m_rows(VerticalLayoutBuilder().build())
{
    connect(&m_rows, &RowModel::reported, this, [this, key](const CustomEvent &event) {
        // With three items and a filter that only the last one matches, row 0 holds position 2,
        // and at(2) finds the item.
        finish(key, m_items.at(event.item.value<DefaultDrawerRow>().position).item);
    });
    // An empty text matches every name, so the drawer opens with the full list.
    filter({});
}

void SearchDrawer::filter(const QString &text)
{
    Rows rows;
    for (int position = 0; position < m_items.size(); ++position) {
        const QString &name = m_items.at(position).name;
        if (name.contains(text, Qt::CaseInsensitive))
            rows.append(DefaultDrawerRow{translateOrKeep(name), position});
    }
    // Starting afresh puts the first match at the top, and is quicker than comparing thousands of streets.
    m_rows.setRows({});
    m_rows.setRows(rows);
    m_rows.scrollToRow(0);
}
