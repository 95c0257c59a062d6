/*
 * Picks the points on offer by the order's city, where id 0 means no city, and writes the chosen
 * one to storage.
 */
#include "features/points/PointChoice.h"

#include "domain/account/App.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"

QList<MPoint> PointChoice::candidates()
{
    const int cityId = CurrentOrder::city().id;
    return cityId ? Place::getPointsForCity(cityId) : Place::points();
}

void PointChoice::apply(const MPoint &point)
{
    // The order takes the point before the write, so that the stored state includes it.
    CurrentOrder::setPoint(point);
    App::writeToStorage();
}
