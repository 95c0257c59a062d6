/*
 * Connects the intents of the rows to the subclass's perform, and saves and restores the list's
 * scroll position under one key.
 */
#include "ui/navigation/ListScreen.h"

namespace {
const QString kScrollPosition = QStringLiteral("vsp");
}

ListScreen::ListScreen(Screens::Id id, const QString &view, const ListLayout &layout,
                       QList<Operations::Operation> buttons)
    : BaseScreen(id, view, std::move(buttons)), m_rows(layout)
{
    connect(&m_rows, &RowModel::reported, this, &ListScreen::perform);
}

QVariantMap ListScreen::screenProperties()
{
    return {{kScrollPosition, m_rows.scrollPosition()}};
}

void ListScreen::restoreProperties()
{
    // Without a saved position this yields the point (0, 0).
    m_rows.setScrollPosition(restoredProperties()[kScrollPosition].toPointF());
}
