/*
 * Walks through the menu, the presents, the cart and the tabs of the home screen. Products are
 * given by id and looked up in the loaded catalogue, so the walks hold in every language but need
 * the app to be started first. Most states are reached by taps; the cart is filled and the
 * presents are opened in code.
 */
#include "Tour.h"

#include "ui/dialogs/SharePopup.h"
#include "ui/navigation/BaseHandler.h"

namespace {

constexpr int kMargherita = 101;
constexpr int kFourCheeses = 104;
constexpr int kProsciutto = 105;
constexpr int kBurger = 201;
constexpr int kChickenBurger = 202;
constexpr int kFeastBoard = 404;
constexpr int kBun = 902;

class MenuTour : public Tour {
protected:
    // A category's name serves as a translation key, so it goes to tapKey() as it is. The section
    // has to be on the screen already.
    void openSection(int id)
    {
        tapKey(CategoriesManager::shared().getItem(id).name);
        seeScreen(Screens::MENU);
    }
    // Taps the button beside the product, not its name, which would open the product page.
    // nameOf() cuts at the first comma and space, so "Pizza, 30 cm" is looked for as "Pizza".
    void add(int id) { tap(Target::ofType("StyledButton").near(nameOf(id))); }
};

} // namespace

TEST_F(MenuTour, Products)
{
    startAtHome();
    openSection(10);
    picture("menu");
    tap(nameOf(kMargherita));
    picture(Screens::PRODUCT, "product");
    scrollTo(Target::key("product_value_energy"));
    picture("product-modifiers");
    pressBack();
    tap(nameOf(kFourCheeses));
    picture(Screens::PRODUCT, "product-old-price");
    pressBack();

    add(kMargherita);
    picture(Target::key("product_add"), "sheet-variants");
    // The first sheet asks for the variant, and its add button leads on to the modifiers instead
    // of closing.
    tapKey("product_add");
    picture(nameOf(3002), "sheet-modifiers");
    pressBack();
    // This product asks for nothing and goes straight into the cart, which the popup below
    // confirms.
    add(kProsciutto);
    see(Target::key("popup_CartAddPopup_title"));
    // Not picture(), which first waits for popups that are not modal to go, while this shot is
    // meant to show one.
    shot("menu-added");
}

TEST_F(MenuTour, SectionsAndPresents)
{
    startSignedIn();
    openSection(30);
    picture("menu-sub-sections");
    pressBack();
    openSection(40);
    // This product's button brings up the call-back popup instead of filling the cart.
    add(kFeastBoard);
    picture(Target::key("popup_complicated_product_title"), "call-back");
    pressBack();

    // The screen below is pushed in code, without a tap that would look for its target first, so
    // the closing popup is given time to finish.
    waitForRest();
    BaseHandler::root().pushScreen(Screens::PRESENTS);
    picture(Screens::PRESENTS, "presents");
    // By its picture: the middle of a short row is its add button.
    tap(Target::ofType("Picture").near(translate(ProductsManager::shared().getPresent(kBun).name)));
    picture(Screens::PRESENT, "present");
}

TEST_F(MenuTour, Cart)
{
    startSignedIn();
    tap(Target("Cart"));
    // The empty cart has to be pictured before put() fills it.
    picture(Screens::CART, "cart-empty");
    pressBack();

    // Two of one modifier at 1.5 each, which is 3 on top of one burger.
    put(kBurger, 1, {{.id = 3015, .price = 1.5, .amount = 2}});
    put(kChickenBurger);
    tap(Target("Cart"));
    picture(Screens::CART, "cart");
    tapKey("screen_CartScreen_step_add_button");
    picture(Screens::STEP_ADD, "cart-gifts");
    tapKey("screen_StepAddScreen_button_add");
    picture(Screens::CART, "cart-with-gift");
    tapKey("screen_CartScreen_button");
    picture(Screens::DELIVERY, "delivery");
}

TEST_F(MenuTour, Tabs)
{
    startSignedIn();
    picture("home-signed-in");
    tapKey("SCREEN_MAIN_TAB_TITLE_ABOUT");
    picture(Target::key("worktime24/7"), "contacts");
    tap(Target::ofType("MainAboutGalleryItemRenderer"));
    picture(Target::ofType("GalleryView"), "gallery");
    pressBack();

    tapKey("SCREEN_MAIN_TAB_TITLE_NEWS");
    picture(Target::ofType("MainNewsRenderer"), "news");
    tap(Target::ofType("MainNewsTimeRenderer"));
    picture(Screens::NEWS, "news-page");
    // The tabs belong to the home screen, so the news page has to be left before the next one is
    // tapped.
    pressBack();

    tapKey("SCREEN_MAIN_TAB_TITLE_LOYALTY");
    picture(Target::key("fragment_main_loyalty_share_title"), "bonuses");
    tap(Target::key("SCREEN_MAIN_LOYALTY_PRESENTS_BUTTON_INVITE"));
    picture(Target(SharePopup::copyLabel()), "share");
    pressBack();
    scrollTo(Target::key("FRAGMENT_MAIN_LOYALTY_HISTORY_TITLE"));
    picture("bonuses-history");
}
