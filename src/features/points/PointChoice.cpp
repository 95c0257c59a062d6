#include "features/points/PointChoice.h"

#include "domain/account/App.h"
#include "domain/catalogue/AddressManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"

QList<MPoint> PointChoice::candidates()
{
    const int cityId = CurrentOrder::city().id;
    return cityId ? Place::getPointsForCity(cityId) : Place::points();
}

void PointChoice::apply(const MPoint &point)
{
    CurrentOrder::setPoint(point);
    // The pick-up form drops a point that lies outside the order's city.
    if (const MCity city = AddressManager::shared().getCityById(point.cityId); city.id)
        CurrentOrder::setCity(city);
    App::writeToStorage();
}
