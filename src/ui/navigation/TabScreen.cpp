#include "ui/navigation/TabScreen.h"

TabScreen::TabScreen(Screens::Id id, const QString &view, const ListLayout &layout)
    : Presenter(id, view), m_rows(new RowModel(layout, this))
{
    connect(m_rows, &RowModel::reported, this, &TabScreen::perform);
}

void TabScreen::setShown(bool isShown)
{
    if (isShown == m_isShown)
        return;
    m_isShown = isShown;
    emit shownChanged();
}
