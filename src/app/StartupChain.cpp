#include "app/StartupChain.h"

#include "api/ApiRequests.h"
#include "app/Alerts.h"
#include "app/EventRouter.h"
#include "app/HandOver.h"
#include "app/ReplyRouter.h"
#include "core/AppVersion.h"
#include "core/Clock.h"
#include "core/Config.h"
#include "core/Json.h"
#include "core/LocalesManager.h"
#include "core/UserDefaultsManager.h"
#include "core/WebAddress.h"
#include "domain/account/User.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/FileManager.h"
#include "domain/place/Place.h"
#include "features/delivery/DeliveryScreen.h"
#include "features/drawer/NavigationDrawer.h"
#include "features/start/LoadScreen.h"
#include "features/start/OwnerChoice.h"
#include "features/start/UpdateBlockerPopup.h"
#include "transport/ApiNames.h"
#include "transport/CacheManager.h"
#include "ui/popups/PopupLayer.h"
#include "ui/theme/AppTranslates.h"

namespace {

const QString kDataErrorTitle = QStringLiteral("ALERT_TITLE_DATA_ERROR");

void takeHolder(const QJsonValue &holder)
{
    Place::setHolderAppInfo(holder["app"].toObject());
    Place::setHolderSettings(holder["settings"].toObject());
    Place::setLanguages(Json::records<MLanguage>(holder["languages"]["languages"]));
    AppTranslates::setSettings(holder["translates"].toObject());
    AppTranslates::addAppTranslates();
    if (const QJsonValue settings = holder["settings"]; settings.isObject()) {
        Config::setDisplaySettings(settings.toObject());
        Place::setting_drawer_navigation_multiaccount_type =
            Json::text(settings[Config::setting_drawer_navigation_multiaccount_type]);
    }
    Place::setOwnersInfo(Json::eachRecord<OwnerInfoModel>(holder["items"]));
}

/// False when the guest has to choose; the holder's default language is then current meanwhile.
bool settleLanguage()
{
    const QList<MLanguage> languages = Place::languages();
    if (languages.size() == 1)
        LocalesManager::shared().setCurrent(languages.first().code);
    // The account data holds the menu's names and texts only in the holder's languages: in another one the guest
    // would see the menu blank.
    const QString stored = Json::text(UserDefaultsManager::shared().getValueForKey(Config::user_defaults_locale));
    if (languages.size() <= 1 || std::ranges::find(languages, stored, &MLanguage::code) != languages.end())
        return true;

    if (const auto usual = std::ranges::find_if(languages, &MLanguage::isDefault); usual != languages.end())
        LocalesManager::shared().setCurrent(usual->code);
    return false;
}

// Padded with ".0": compared as they stand, versions with different numbers of parts would block every build, a newer
// one too. So the minimum "2.1" reads as "2.1.0".
bool isOlder(QString version, QString minimum)
{
    while (version.count('.') < minimum.count('.'))
        version += ".0";
    while (minimum.count('.') < version.count('.'))
        minimum += ".0";
    return AppVersion::compare(version, minimum) < 0;
}

void showNoOwnersAlert()
{
    showNotice("alert_title_owc_100_no_items", "alert_text_owc_100_no_items");
}

// With several owners, one that cannot be used must not keep the guest from the others.
bool offerOtherOwners()
{
    if (Place::ownersInfo().size() <= 1 || Place::ownerInfo().id.isEmpty())
        return false;
    OwnerChoice::forget();
    return true;
}

} // namespace

StartupChain::StartupChain(EventRouter &events, ReplyRouter &replies) : m_replies(replies)
{
    connect(&m_download, &DownloadManager::reported, this, &StartupChain::downloadManager_handler);

    const auto onObjectsFailed = [this](auto &) { showLoadScreen(LoadScreen::failureState()); };
    const auto onNotificationsFailed = [this](auto &) { this->onNotificationsFailed(); };
    replies.onReply(ApiMethod::GET_OBJECTS, [this](auto &event) { return onGetObjects(event); });
    replies.onFailure(ApiMethod::GET_OBJECTS, onObjectsFailed);
    replies.onSilence(ApiMethod::GET_OBJECTS, onObjectsFailed);
    replies.onReply(ApiMethod::GET_NOTIFICATIONS, [this](auto &event) { return onGetNotifications(event); });
    replies.onFailure(ApiMethod::GET_NOTIFICATIONS, onNotificationsFailed);
    replies.onSilence(ApiMethod::GET_NOTIFICATIONS, onNotificationsFailed);

    events.on(Screens::LOAD, Operations::REPEAT, [this](auto &) { repeat(); });
    events.when(Place::deliveryAtStart, Screens::DELIVERY, Operations::APPLY, [this](const CustomEvent &event) {
        chooseDeliveryType(event.item.value<MDelivery>().id);
        updatePlaceInfo();
    });
    // The pick-up chooser is the root after a choice of pick-up at start; going back asks that question again.
    const auto isOnRootChooser = [] {
        return root().activeScreenId() == Screens::DELIVERY_POINT && root().navigator().stackCount() == 1;
    };
    events.when(isOnRootChooser, Screens::BASE, Operations::BACK, [this](auto &) {
        Place::setOwnerInfo({});
        forgetDeliveryChoice();
        root().popToRootScreenAndReplace(Screens::LOAD);
        ApiRequests::getObjects();
    });
}

void StartupChain::start()
{
    root().pushScreen(Screens::LOAD, {}, {});
    ApiRequests::getObjects();
    ApiRequests::getStartNotifications();
}

void StartupChain::repeat()
{
    m_replies.cancelFirst(ApiMethod::GET_OBJECTS);
    m_download.clear();
    // The owners are asked for again. A notifications reply would otherwise hand the last pass's data over, and the
    // new pass would then empty the cart the guest had filled meanwhile and take the screens away.
    m_dataLoaded = false;
    if (auto *screen = root().activeScreen<LoadScreen>())
        screen->setCurrentState(Config::app_state_loading);
    if (Place::ownerInfo().dataVersion == 0) {
        for (AlertPopup *alert : PopupLayer::opened<AlertPopup>()) {
            if (alert->title() == translate(kDataErrorTitle))
                alert->hide();
        }
    }

    ApiRequests::getObjects();
}

bool StartupChain::onGetObjects(const ApiEvent &event)
{
    if (event.resultCode != "owc_100") {
        showNotice("alert_title_" + event.resultCode, "alert_text_" + event.resultCode, "ALERT_BUTTON_OK");
        if (auto *screen = root().activeScreen<LoadScreen>())
            screen->setCurrentState(Config::app_state_repeat);
        return true;
    }
    takeHolder(event.data);
    if (Place::ownersInfo().isEmpty()) {
        showNoOwnersAlert();
        showLoadScreen(Config::app_state_repeat);
    }
    if (settleLanguage())
        updatePlaceInfo();
    else
        root().pushScreen(Screens::LANGUAGE, {}, {});
    return true;
}

bool StartupChain::onGetNotifications(const ApiEvent &event)
{
    User::setStartNotifications(event.resultCode == "nos200" ? Json::records<StartNotification>(event.data["items"])
                                                             : QList<StartNotification>());
    m_notifications = Notifications::Received;
    startInstance();
    return true;
}

void StartupChain::onNotificationsFailed()
{
    m_notifications = Notifications::Failed;
    startInstance();
}

void StartupChain::updatePlaceInfo()
{
    m_dataLoaded = false;
    // Nothing to choose. The delivery screen would take the loading screen's repeat away for good.
    if (Place::ownersInfo().isEmpty())
        return showLoadScreen(Config::app_state_repeat);
    if (!settleDeliveryType() || !settleOwner())
        return;
    ApiRequests::dvc_register();
    if (!passVersionGate())
        return;
    // A request beside the chain, such as the notifications or the device's registration, may have failed meanwhile:
    // its repeat stays on offer until the data is on its way.
    bringLoadScreen();
    loadAccountData();
}

bool StartupChain::settleDeliveryType()
{
    const QList<MDelivery> types = Place::holderDeliveries();
    if (!Place::deliveryAtStart() || types.isEmpty() || m_deliveryChecked)
        return true;
    if (types.size() == 1) {
        chooseDeliveryType(types.first().id);
        return true;
    }
    m_deliveryChecked = true;
    NavigationDrawer::setShowDeliveryChoice();
    DeliveryScreen::disableButtons = true;
    root().popToRootScreenAndReplace(Screens::DELIVERY, Transition::fadeOut());
    return false;
}

void StartupChain::chooseDeliveryType(int id)
{
    CurrentOrder::setDeliveryId(id);
    m_deliveryChecked = true;
}

bool StartupChain::settleOwner()
{
    if (OwnerChoice::takeWithoutAsking())
        return true;
    if (OwnerChoice::candidates().size() > 1) {
        root().popToRootScreenAndReplace(Screens::PLACES, Transition::fadeIn());
        return false;
    }
    // Nobody serves this delivery type. The guest can choose another, at once or after a repeat.
    forgetDeliveryChoice();
    if (root().activeScreenId() != Screens::DELIVERY)
        showLoadScreen(Config::app_state_repeat);
    showNoOwnersAlert();
    return false;
}

bool StartupChain::passVersionGate()
{
    const OwnerInfoModel owner = Place::ownerInfo();
    if (!isOlder(Config::appVersion(), owner.appMinVersion))
        return true;
    // The owner and the delivery type stay, so that every later pass stops here too. Once the popup is closed, a
    // loading screen left as it was would spin for ever; its repeat asks the server, which may have lowered the minimum
    // meanwhile. The delivery screen at start goes too, since a tap there would open an order form for an owner whose
    // data never came; the places list stays, so that another restaurant can be picked.
    if (root().activeScreenId() != Screens::PLACES)
        showLoadScreen(Config::app_state_repeat);
    PopupLayer::open<UpdateBlockerPopup>("SCREEN_UPDATE_BLOCKER_TITLE_REQUIRED", "SCREEN_UPDATE_BLOCKER_TEXT_REQUIRED",
                                         owner.appUrl, owner.appMinVersion);
    return false;
}

void StartupChain::loadAccountData()
{
    const OwnerInfoModel owner = Place::ownerInfo();
    // A download still running from an earlier pass, perhaps of another owner's archive, would end as this one's.
    m_download.clear();
    if (owner.dataVersion > Place::version() || owner.jsonVersion != Place::jsonVersion()) {
        const QString time = QString::number(Clock::now().toMSecsSinceEpoch());
        // Joined with "&" where the address already has a query, since a second "?" would make another address.
        m_archiveAddress = WebAddress::withQueryItem(owner.dataUrl, "time=" + time);
        m_download.load({m_archiveAddress});
        return;
    }
    m_dataLoaded = true;
    startInstance();
}

void StartupChain::downloadManager_handler(const DownloadEvent &event)
{
    if (event.type == DownloadEvent::COMPLETE)
        saveAccountData(event);
    else if (event.type == DownloadEvent::ERROR)
        showNotice("ALERT_TITLE_DOWNLOAD_ERROR", "ALERT_TEXT_DOWNLOAD_ERROR");

    // The loading screen follows the download only while it is the screen shown.
    LoadScreen *screen = root().activeScreen<LoadScreen>();
    if (!screen)
        return;
    if (event.type == DownloadEvent::PROGRESS)
        screen->setCurrentState(Config::app_state_loading);
    else if (event.type == DownloadEvent::ERROR &&
             screen->currentState() != Config::app_state_internet_connection_error)
        screen->setCurrentState(Config::app_state_repeat);
}

void StartupChain::saveAccountData(const DownloadEvent &event)
{
    // The address asked for, not the owner's own text: joined with its query it is written anew, with a lower-case host
    // and escaped letters, and the owner's data would never be known again.
    const bool isOwnersData = !m_archiveAddress.isEmpty() && event.source == m_archiveAddress;
    switch (isOwnersData ? FileManager::save(FileManager::ACCOUNT_DATA, event.byteArray) : FileManager::Damaged) {
    case FileManager::Saved:
        Place::setData(FileManager::open(FileManager::ACCOUNT_DATA, Place::ownerInfo().id));
        m_dataLoaded = true;
        startInstance();
        break;
    case FileManager::NotWritten:
        showLoadScreen(Config::app_state_critical_error);
        showNotice("ALERT_TITLE_MEMORY_CRITICAL_ERROR", "ALERT_TEXT_MEMORY_CRITICAL_ERROR");
        break;
    case FileManager::Damaged:
        m_download.clear();
        if (offerOtherOwners())
            m_replies.cancelFirst(ApiMethod::GET_OBJECTS);
        showLoadScreen(Config::app_state_repeat);
        showNotice(kDataErrorTitle, "ALERT_TEXT_DATA_ERROR");
        break;
    }
}

// Waits for the account data and the start notifications, in either order, then for each notification's picture.
void StartupChain::startInstance()
{
    if (!m_dataLoaded || m_notifications == Notifications::Pending)
        return;
    for (const StartNotification &notification : User::startNotifications()) {
        if (!CacheManager::getBitmap(notification.imgUrl).isNull())
            continue;
        if (!CacheManager::isLoading(notification.imgUrl))
            CacheManager::addLoad(notification.imgUrl, this, [this](auto &event) { this_cacheHandler(event); });
        return;
    }
    startContent();
}

void StartupChain::this_cacheHandler(const CustomEvent &report)
{
    const CacheEvent event = CacheEvent::of(report);
    if (event.result == CacheEvent::kFailed) {
        QList<StartNotification> notifications = User::startNotifications();
        // Only the last one: another with the same picture loads it again and may show it.
        const auto last = std::find_if(notifications.rbegin(), notifications.rend(),
                                       [&event](const StartNotification &one) { return one.imgUrl == event.source; });
        if (last != notifications.rend())
            notifications.erase(std::next(last).base());
        User::setStartNotifications(notifications);
    }
    if (event.result != 0)
        startInstance();
}

LoadScreen &StartupChain::bringLoadScreen()
{
    if (root().activeScreenId() != Screens::LOAD)
        root().popToRootScreenAndReplace(Screens::LOAD, Transition::crossfade());
    return *root().activeScreen<LoadScreen>();
}

void StartupChain::showLoadScreen(const QString &state)
{
    bringLoadScreen().setCurrentState(state);
}
