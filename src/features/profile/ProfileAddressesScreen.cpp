#include "features/profile/ProfileAddressesScreen.h"

#include "api/ApiRequests.h"
#include "core/LocalesManager.h"
#include "domain/account/User.h"
#include "features/profile/ProfileRows.h"
#include "transport/ApiNames.h"
#include "transport/RequestManager.h"

namespace {

QString textOf(const MAddress &address)
{
    QStringList parts{address.street.id ? translate(address.street.name) : address.street.name};
    const auto add = [&parts](const QString &key, const QString &value) {
        if (!value.isEmpty())
            parts.append(translate(key) + ' ' + value);
    };
    add("ORDER_HISTORY_ADDRESS_HOUSE", address.house);
    add("ORDER_HISTORY_ADDRESS_ENTRANCE", address.entrance);
    add("ORDER_HISTORY_ADDRESS_FLOOR", address.floor);
    add("ORDER_HISTORY_ADDRESS_FLAT", address.flat);
    parts.removeAll(QString());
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
