#include "features/delivery/DeliveryScreen.h"

#include "core/LocalesManager.h"
#include "domain/place/Place.h"
#include "features/delivery/DeliveryRow.h"
#include "ui/theme/AppTheme.h"

DeliveryScreen::DeliveryScreen()
    : ListScreen(Screens::DELIVERY, "Delivery/DeliveryView", VerticalLayoutBuilder().setGap(16).setPadding(16).build())
{
    setTitleKey("SCREEN_DELIVERY_TITLE");
    if (disableButtons)
        setButtons({});
}

bool DeliveryScreen::isAtStart()
{
    return Place::deliveryAtStart() && Place::ownerInfo().id.isEmpty();
}

void DeliveryScreen::commitData()
{
    Rows tiles;
    for (const MDelivery &delivery : isAtStart() ? Place::holderDeliveries() : Place::deliveries())
        tiles.append(DeliveryRow{translateOrKeep(delivery.name), AppTheme::getDeliveryTexture(delivery.id), delivery});
    rows()->setRows(tiles);
}

void DeliveryScreen::perform(const CustomEvent &event)
{
    send(Operations::APPLY, QVariant::fromValue(event.item.value<DeliveryRow>().delivery));
}
