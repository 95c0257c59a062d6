/*
 * Looks up the tapped owner among the present candidates and stores it before the root continues;
 * an id that is no longer a candidate does nothing.
 */
#include "features/start/PlacesHandler.h"

#include "features/start/OwnerChoice.h"
#include "features/start/PlacesRows.h"

void PlacesHandler::perform(const CustomEvent &event)
{
    if (event.operation != Operations::APPLY)
        return;
    if (const auto owner = OwnerChoice::findCandidate(event.item.value<PlacesRow>().ownerId)) {
        OwnerChoice::takeAndStore(*owner);
        root().updatePlaceInfo();
    }
}
