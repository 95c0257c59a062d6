#include "features/profile/ProfileAddressesScreen.h"

#include "api/ApiRequests.h"
#include "domain/account/AddressLabel.h"
#include "domain/account/User.h"
#include "features/profile/ProfileRows.h"
#include "transport/ApiNames.h"
#include "transport/RequestManager.h"

namespace {

/// The profile does not name the building.
QString textOf(MAddress address)
{
    address.structure.clear();
    return addressLabel(address);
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
    if (!User::isCheckedProfileAddresses())
        ApiRequests::getProfileAddresses();
    showAddresses();
}

void ProfileAddressesScreen::showAddresses()
{
    Rows addresses;
    for (const MAddress &address : User::addressHistory())
        addresses.append({ProfileAddressRow{textOf(address), address.id}, QString::number(address.id)});
    rows()->setRows(addresses);
    emit loadingChanged();
}

void ProfileAddressesScreen::perform(const CustomEvent &event)
{
    ApiRequests::removeClientAddress(event.item.value<ProfileAddressRow>().id);
}
