/*
 * Turns the delivery types of the place or of its holder into tiles at each commit, and reports
 * the `MDelivery` kept in the tapped tile.
 */
#include "features/delivery/DeliveryScreen.h"

#include "core/LocalesManager.h"
#include "domain/place/Place.h"
#include "features/delivery/DeliveryRow.h"
#include "ui/theme/AppTheme.h"

DeliveryScreen::DeliveryScreen()
    : ListScreen(Screens::DELIVERY, "Delivery/DeliveryView", VerticalLayoutBuilder().setGap(16).setPadding(16).build())
{
    setTitleKey("SCREEN_DELIVERY_TITLE");
    // Read only at construction, so a later change of the flag does not touch a screen that
    // already exists.
    if (disableButtons)
        setButtons({});
}

void DeliveryScreen::commitData()
{
    // The mode is settled before the rows, since it picks the list that they are made from.
    if (m_atStart != Place::deliveryAtStart()) {
        m_atStart = !m_atStart;
        emit isAtStartChanged();
    }
    Rows tiles;
    for (const MDelivery &delivery : m_atStart ? Place::holderDeliveries() : Place::deliveries())
        tiles.append(DeliveryRow{translateOrKeep(delivery.name), AppTheme::getDeliveryTexture(delivery.id), delivery});
    rows()->setRows(tiles);
}

void DeliveryScreen::perform(const CustomEvent &event)
{
    send(Operations::APPLY, QVariant::fromValue(event.item.value<DeliveryRow>().delivery));
}
