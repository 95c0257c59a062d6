#include "domain/account/SignOut.h"

#include "domain/account/App.h"
#include "domain/account/AuthManager.h"
#include "domain/account/OrdersManager.h"
#include "domain/account/User.h"
#include "domain/cart/CartManager.h"

void signOutLocally()
{
    AuthManager::shared().clearWithLogin();
    User::setClient({});
    User::setAddressHistory({});
    User::setIsCheckedProfileAddresses(false);
    OrdersManager::shared().clear();
    App::writeToStorage();
    CartManager::shared().clearPresents();
}
