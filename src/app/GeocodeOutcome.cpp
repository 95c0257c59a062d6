#include "app/GeocodeOutcome.h"

#include "api/ApiRequests.h"
#include "app/ReplyRouter.h"
#include "core/Json.h"
#include "domain/account/User.h"
#include "domain/order/CurrentOrder.h"
#include "features/points/GeocodeManyResultsPopup.h"
#include "transport/ApiNames.h"
#include "ui/popups/PopupLayer.h"

namespace {

void checkOrderAt(const std::optional<GeocodeMatch> &match)
{
    User::setGeoPositionByAddress(CurrentOrder::getAddressName(), match);
    ApiRequests::createCheck(true);
}

// The popup answers once: with the guest's choice, or with nothing when it was closed.
void geocodeManyResultsPopup_onEvent(const CustomEvent &event)
{
    if (event.operation == Operations::APPLY)
        checkOrderAt(event.item.value<GeocodeManyResultsPopup::Answer>());
}

void askGuest(const QList<GeocodeMatch> &matches, const QString &mapUrl)
{
    const auto *popup = PopupLayer::open<GeocodeManyResultsPopup>(matches, mapUrl);
    QObject::connect(popup, &Presenter::reported, geocodeManyResultsPopup_onEvent);
}

bool onGeocode(const ApiEvent &event)
{
    // An address that the geocoder cannot place still goes to the check, as typed.
    const auto matches = Json::records<GeocodeMatch>(event.resultCode == "ps300" ? event.data["items"] : QJsonValue());
    if (matches.size() > 1)
        askGuest(matches, Json::text(event.data["map"]));
    else
        checkOrderAt(matches.isEmpty() ? std::nullopt : std::optional(matches.first()));
    return true;
}

} // namespace

GeocodeOutcome::GeocodeOutcome(ReplyRouter &replies)
{
    replies.onReply(ApiMethod::GEOCODE, onGeocode);
}
