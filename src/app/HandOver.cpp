#include "app/HandOver.h"

#include "api/ApiRequests.h"
#include "core/Config.h"
#include "domain/account/FacebookManager.h"
#include "domain/account/User.h"
#include "domain/catalogue/DataManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "features/points/PointChoice.h"
#include "features/start/OwnerChoice.h"
#include "features/start/StartNotifications.h"
#include "transport/CacheManager.h"
#include "transport/PictureCache.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/PopupLayer.h"

namespace {

void validateCityAndStreet()
{
    const AddressManager &addresses = DataManager::shared().addresses();
    const MCity city =
        addresses.citiesCount() == 1 ? addresses.getCityByIndex(0) : addresses.getCityById(CurrentOrder::city().id);
    CurrentOrder::setCity(city);

    const MStreet street = CurrentOrder::street();
    if (city.id && street.id)
        CurrentOrder::setStreet(addresses.getStreetById(street.id));
    else if (!city.id || addresses.isEnabledStreetsInCity(city.id))
        CurrentOrder::setStreet(std::nullopt);
}

// The stored address may be from older account data or from another owner.
void validateRestoredData()
{
    validateCityAndStreet();
    if (const int pointId = CurrentOrder::point().id)
        CurrentOrder::setPoint(Place::getPointById(pointId));

    const SettingsManager &settings = DataManager::shared().settings();
    const std::pair<bool, void (*)(const QString &)> parts[] = {
        {settings.isEnabledOrderHouse, CurrentOrder::setHouse},
        {Config::isEnabledIntercom(), CurrentOrder::setIntercom},
        {settings.isEnabledOrderEntrance, CurrentOrder::setEntrance},
        {settings.isEnabledOrderFloor, CurrentOrder::setFloor},
        {settings.isEnabledOrderFlat, CurrentOrder::setFlat},
        {settings.isEnabledOrderStruct, CurrentOrder::setStructure},
    };
    for (const auto &[isEnabled, set] : parts) {
        if (!isEnabled || !CurrentOrder::city().id)
            set({});
    }
}

/// True when the pass that the chooser's back key runs would bring the same delivery type and restaurant back: the
/// type is asked anew only among several, and a restaurant is kept when it is the only one or the stored one.
bool backComesToTheSameChooser()
{
    return Place::holderDeliveries().size() <= 1 && (OwnerChoice::candidates().size() <= 1 || Place::storeOwnerId());
}

/// False when the guest has to choose a point: among several, or in a city that has none.
bool settlePickUpPoint()
{
    if (!Place::deliveryAtStart() || CurrentOrder::deliveryId() != Config::delivery_type_self)
        return true;
    // Without a single point in the whole account the chooser would offer nothing, and where its back key leads to the
    // same chooser again the guest could never get past it. The menu is the way on.
    if (Place::points().isEmpty() && backComesToTheSameChooser())
        return true;
    const QList<MPoint> points = PointChoice::candidates();
    if (points.size() != 1)
        return false;
    PointChoice::apply(points.first());
    return true;
}

} // namespace

void startContent()
{
    if (!User::startNotifications().isEmpty())
        PopupLayer::open<StartNotifications>(User::startNotifications());
    CacheManager::textureCache().clear();

    ApiRequests::getProfile();
    ApiRequests::getProfileOrders();
    ApiRequests::getProfileAddresses();

    validateRestoredData();
    if (settlePickUpPoint())
        BaseHandler::root().popToRootScreenAndReplace(Screens::MAIN, Transition::fadeOut());
    else
        BaseHandler::root().popToRootScreenAndReplace(Screens::DELIVERY_POINT, Transition::slideLeft());

    ApiRequests::dvc_register();
    ApiRequests::lc_getBalance();
    FacebookManager::shared().addEventOpenOwner(Place::ownerInfo().id.toInt(), Place::ownerInfo().name);
}
