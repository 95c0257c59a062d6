#include "features/profile/ProfileAddressesScreen.h"

#include "api/ApiRequests.h"
#include "core/LocalesManager.h"
#include "domain/account/User.h"
#include "features/profile/ProfileRows.h"
#include "transport/ApiNames.h"
#include "transport/RequestManager.h"

namespace {

/// The street, then house, entrance, floor and flat, as far as the address has them.
QString textOf(const MAddress &address)
{
    QStringList parts;
    if (address.street.id != 0)
        parts.append(translate(address.street.name));
    else if (!address.street.name.isEmpty())
        parts.append(address.street.name);
    const std::pair<const char *, QString> details[] = {
        {"ORDER_HISTORY_ADDRESS_HOUSE", address.house},
        {"ORDER_HISTORY_ADDRESS_ENTRANCE", address.entrance},
        {"ORDER_HISTORY_ADDRESS_FLOOR", address.floor},
        {"ORDER_HISTORY_ADDRESS_FLAT", address.flat},
    };
    for (const auto &[key, value] : details) {
        if (!value.isEmpty())
            parts.append(translate(key) + ' ' + value);
    }
    return parts.join(", ");
}

} // namespace

ProfileAddressesScreen::ProfileAddressesScreen()
    : TabScreen(Screens::PROFILE_ADDRESSES, "Profile/ProfileAddressesView",
                VerticalLayoutBuilder().setGap(12).setPadding(16).build())
{
}

bool ProfileAddressesScreen::isLoading()
{
    return RequestManager::checkRequest(ApiService::CLIENT_USER, ApiMethod::GET_ADDRESSES).has_value();
}

void ProfileAddressesScreen::commitData()
{
    // Also when the count is the same: a delete would otherwise hit an address id that the server no longer has.
    Rows addresses;
    for (const MAddress &address : User::addressHistory())
        addresses.append({ProfileAddressRow{textOf(address), address.id}, QString::number(address.id)});
    rows()->setRows(addresses);
    if (!User::isCheckedProfileAddresses())
        ApiRequests::getProfileAddresses();
    checkLoadingStatus();
}

void ProfileAddressesScreen::perform(const CustomEvent &event)
{
    ApiRequests::removeClientAddress(QString::number(event.item.value<ProfileAddressRow>().id));
}
