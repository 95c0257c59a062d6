/*
 * Brings the application up and passes device events on. The constructor makes this object the
 * root that other code reaches through BaseHandler; init then sets up settings, login record,
 * transport, platform and push in turn, and starts the chain last. Server replies run into the
 * reply router, intents into the event router.
 */
#include "app/Main.h"

#include "api/ApiRequests.h"
#include "app/ScreenRegistry.h"
#include "core/AppManager.h"
#include "core/Config.h"
#include "domain/account/App.h"
#include "domain/account/AuthManager.h"
#include "platform/ApplicationExtension.h"
#include "platform/DeviceManager.h"
#include "platform/NativeDevice.h"
#include "platform/NetworkExtension.h"
#include "transport/ApiManager.h"
#include "ui/dialogs/OwnDialogs.h"
#include "ui/theme/AppColors.h"
#include "ui/theme/AppTranslates.h"

Main::Main() : Presenter(Screens::NONE, "App/MainView")
{
    BaseHandler::setRoot(this);
    registerScreens(m_navigator);
    connect(&m_navigator, &ClStackScreenNavigator::reported, this, &Main::this_eventHandler);
}

Main::~Main()
{
    // The loader is a member and dies right after this body, so ApiRequests must let go of its
    // pointer here.
    ApiRequests::setBusyLoader(nullptr);
}

void Main::init(const StoreFactory &makeStore)
{
    App::init(QStringLiteral("zorvikpersonal.json"));
    App::readFromStorage();
    AppManager::shared().init();

    // The store is made for one server's address, so it follows the reading of App's settings.
    ProtectedStore::install(makeStore(App::apiUrl()));
    // Reading the login record may wait for the keyring. That has to be over before any reply can arrive.
    AuthManager::shared().auth();

    ApiManager::init(App::apiUrl());
    ApiManager::setCallbackListener(this, [this](const ApiEvent &event) { m_replies.api_eventHandler(event); });
    ApiRequests::setBusyLoader(&m_busyLoader);

    initPlatform();
    m_push.init(NativeDevice::current().makePushService());
    AppTranslates::addAppTranslates();
    // Last, so that the reply listener, the busy loader and the platform are in place before the
    // chain runs.
    m_chain.start();
}

void Main::initPlatform()
{
    ApplicationExtension::shared().init();
    NetworkExtension::shared().init();
    installOwnDialogs();
    DeviceManager::shared().initDevice();
    // The mask strips the alpha byte: 0xFF336699 becomes 0x336699.
    ApplicationExtension::shared().setStatusBarColor(AppColors::statusbar_ios.rgb() & RGB_MASK,
                                                     AppColors::statusbar_android.rgb() & RGB_MASK);
}

void Main::this_activateHandler()
{
    NetworkExtension::shared().check();
    m_push.onActivate();
}

bool Main::usesCustomServer() const
{
    return App::apiUrl() != Config::API_URL();
}

void Main::pressBackKey()
{
    // A popup that takes the key keeps it from the screen below.
    if (!m_popups.pressBackKey())
        m_navigator.activeScreen()->pressBackKey();
}

void Main::pressMenuKey()
{
    m_navigator.activeScreen()->pressMenuKey();
}
