#include "features/loyalty/MainLoyaltyScreen.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "domain/account/AuthManager.h"
#include "domain/account/User.h"
#include "domain/catalogue/SettingsManager.h"
#include "features/loyalty/MainLoyaltyDp.h"
#include "platform/ShareExtension.h"
#include "ui/popups/Toast.h"
#include "ui/theme/Sizes.h"

namespace {

bool isInvitation(const QString &tileId)
{
    return tileId == Config::loyaltyPresentInvite || tileId == Config::loyaltyPresentFriendFirstBuy ||
           tileId == Config::loyaltyPresentShareFriends;
}

void shareInvitation()
{
    const SettingsManager &settings = SettingsManager::shared();
    if (!ShareExtension::shared().isSupported() || settings.inviteUrl.isEmpty())
        return;
    // Without the guest's id the invitation would earn them nothing.
    if (!User::client().isLoaded()) {
        Toast::showError("prc201");
        return;
    }
    QString text = translate(settings.inviteText);
    text = StringFormatter::replaceFirst(text, Config::pattern_invitation_url, settings.inviteUrl);
    text = StringFormatter::replaceFirst(text, Config::pattern_client_id, User::client().id);
    ShareExtension::shared().share(StringFormatter::replaceFirst(text, Config::pattern_code, User::client().id));
}

} // namespace

MainLoyaltyScreen::MainLoyaltyScreen()
    : TabScreen(Screens::MAIN_LOYALTY, "Loyalty/MainLoyaltyView",
                VerticalLayoutBuilder().setGap(4).setPadding(8).setPaddingBottom(16 + Sizes::bottom()).build())
{
}

bool MainLoyaltyScreen::isOffered()
{
    const SettingsManager &settings = SettingsManager::shared();
    return settings.isEnabledLoyalties && settings.isEnabledAuth && AuthManager::shared().isAuthed();
}

void MainLoyaltyScreen::commitData()
{
    rows()->setRows(MainLoyaltyDp::rows(m_infoBlocks));
}

void MainLoyaltyScreen::perform(const CustomEvent &event)
{
    if (event.operation == Operations::OPEN) {
        m_infoBlocks.toggle(event.item.value<InfoRow>());
        commitData();
    } else if (event.value == Config::loyaltyPresentBirthday) {
        send(Operations::BIRTHDAY);
    } else if (isInvitation(event.value.toString()) && AuthManager::shared().isAuthed()) {
        shareInvitation();
    }
}
