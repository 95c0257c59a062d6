#include "features/home/MainHandler.h"

#include "domain/account/User.h"
#include "features/home/MainScreen.h"
#include "features/profile/ProfileHandler.h"
#include "features/tiles/TileRows.h"
#include "platform/LinkOpener.h"

void MainHandler::perform(const CustomEvent &event)
{
    switch (event.operation) {
    case Operations::BIRTHDAY:
        ProfileHandler::addBirthday(root().navigator().activeScreen());
        break;
    case Operations::BONUS:
        if (auto *screen = root().activeScreen<MainScreen>())
            screen->setPageIndex(MainScreen::page_loyalty);
        break;
    case Operations::CATEGORY:
        root().openScreen(Screens::MENU, event.value);
        break;
    case Operations::LOGIN:
        User::removeSettingByKey(Operations::text(Operations::ORDER_AFTER_LOGIN));
        root().pushScreen(Screens::LOGIN1);
        break;
    case Operations::NEWS:
        root().openScreen(Screens::NEWS, event.value);
        break;
    case Operations::PRESENTS:
        root().openScreen(Screens::PRESENTS);
        break;
    case Operations::WHATSAPP:
        LinkOpener::open(event.item.value<BannerRow>().link);
        break;
    default:
        break;
    }
}
