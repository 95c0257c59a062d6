#include "domain/account/SignOut.h"

#include "domain/account/App.h"
#include "domain/account/AuthManager.h"
#include "domain/account/LoyaltyManager.h"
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
    // Should the next guest's loyalty replies fail, the tabs and the drawer would show the last guest's figures.
    LoyaltyManager::shared().clear();
    LoyaltyManager::shared().setTotal(0);
    App::writeToStorage();
    CartManager::shared().clearPresents();
}
