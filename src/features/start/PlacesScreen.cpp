/*
 * Ties the restaurant list to `PlacesHandler`; the layout is fixed at construction, while the rows
 * are rebuilt at each commit.
 */
#include "features/start/PlacesScreen.h"

#include "features/start/PlacesDp.h"
#include "features/start/PlacesHandler.h"

PlacesScreen::PlacesScreen() : StackScreen(Screens::PLACES, "Start/PlacesView"), m_rows(PlacesDp::layout())
{
    connect(&m_rows, &RowModel::reported, this, &PlacesHandler::perform);
}

void PlacesScreen::commitData()
{
    m_rows.setRows(PlacesDp::rows());
}
