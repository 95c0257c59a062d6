#include "app/GeocodeOutcome.h"

#include "api/ApiRequests.h"
#include "app/ReplyRouter.h"
#include "domain/account/User.h"
#include "domain/order/CurrentOrder.h"
#include "transport/ApiNames.h"

namespace {

void checkOrderAt(const std::optional<GeocodeMatch> &match)
{
    User::setGeoPositionByAddress(CurrentOrder::getAddressName(), match);
    ApiRequests::createCheck(true);
}

bool onGeocode(const ApiEvent &event)
{
    QList<GeocodeMatch> matches;
    if (event.resultCode == "ps300") {
        for (const QJsonValue &item : event.data["items"].toArray())
            matches.append(GeocodeMatch::fromJson(item.toObject()));
    }
    checkOrderAt(matches.size() == 1 ? std::optional(matches.first()) : std::nullopt);
    return true;
}

} // namespace

void addGeocodeOutcome(ReplyRouter &replies)
{
    replies.onReply(ApiMethod::GEOCODE, onGeocode);
}
