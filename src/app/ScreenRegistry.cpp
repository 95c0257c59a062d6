/*
 * Hands the navigator one factory function for each stacked screen, filed under its Screens::Id.
 * No screen is built during registration; a factory makes one when it is called. Other code then
 * opens a screen by its id alone, as the sign-in steps do with LOGIN1 and LOGIN2, and needs no
 * header of the screen's class.
 */
#include "app/ScreenRegistry.h"

#include "features/about/AboutAppScreen.h"
#include "features/cart/CartScreen.h"
#include "features/cart/StepAddScreen.h"
#include "features/check/CheckScreen.h"
#include "features/checkout/OrderCourierScreen.h"
#include "features/checkout/OrderSelfScreen.h"
#include "features/delivery/DeliveryScreen.h"
#include "features/feedback/FeedbackScreen.h"
#include "features/home/MainScreen.h"
#include "features/menu/MenuScreen.h"
#include "features/menu/PresentsScreen.h"
#include "features/news/NewsScreen.h"
#include "features/orders/OrderDetailsScreen.h"
#include "features/points/DeliveryPointScreen.h"
#include "features/product/PresentScreen.h"
#include "features/product/ProductScreen.h"
#include "features/profile/ProfileScreen.h"
#include "features/signin/LoginScreens.h"
#include "features/start/LanguageScreen.h"
#include "features/start/LoadScreen.h"
#include "features/start/PlacesScreen.h"
#include "ui/navigation/ClStackScreenNavigator.h"
#include "ui/web/BrowserScreen.h"

namespace {

// Screen appears only as a type argument, so a caller names it explicitly. It needs a constructor
// that takes no arguments: whatever a screen is to show must reach it after it is built.
template <typename Screen>
void registerScreen(ClStackScreenNavigator &navigator, Screens::Id id)
{
    // The lambda captures nothing and so stays valid after this call returns. Each call allocates
    // a new screen, and nothing here keeps or deletes the pointer.
    navigator.addScreen(id, [] { return new Screen; });
}

} // namespace

// Class and id are paired by hand. The compiler accepts a wrong pair, so a new line needs both
// halves checked.
void registerScreens(ClStackScreenNavigator &navigator)
{
    registerScreen<AboutAppScreen>(navigator, Screens::ABOUT_APP);
    registerScreen<BrowserScreen>(navigator, Screens::BROWSER);
    registerScreen<FeedbackScreen>(navigator, Screens::FEEDBACK);
    registerScreen<CartScreen>(navigator, Screens::CART);
    registerScreen<CheckScreen>(navigator, Screens::CHECK);
    registerScreen<DeliveryScreen>(navigator, Screens::DELIVERY);
    registerScreen<DeliveryPointScreen>(navigator, Screens::DELIVERY_POINT);
    registerScreen<LanguageScreen>(navigator, Screens::LANGUAGE);
    registerScreen<LoadScreen>(navigator, Screens::LOAD);
    registerScreen<Login1Screen>(navigator, Screens::LOGIN1);
    registerScreen<Login2Screen>(navigator, Screens::LOGIN2);
    registerScreen<MainScreen>(navigator, Screens::MAIN);
    registerScreen<MenuScreen>(navigator, Screens::MENU);
    registerScreen<NewsScreen>(navigator, Screens::NEWS);
    registerScreen<OrderCourierScreen>(navigator, Screens::ORDER_COURIER);
    registerScreen<OrderDetailsScreen>(navigator, Screens::ORDER_DETAILS);
    registerScreen<OrderSelfScreen>(navigator, Screens::ORDER_SELF);
    registerScreen<PlacesScreen>(navigator, Screens::PLACES);
    // PresentScreen and PresentsScreen are two classes with two ids, one letter apart.
    registerScreen<PresentScreen>(navigator, Screens::PRESENT);
    registerScreen<PresentsScreen>(navigator, Screens::PRESENTS);
    registerScreen<ProfileScreen>(navigator, Screens::PROFILE);
    registerScreen<ProductScreen>(navigator, Screens::PRODUCT);
    registerScreen<StepAddScreen>(navigator, Screens::STEP_ADD);
}
