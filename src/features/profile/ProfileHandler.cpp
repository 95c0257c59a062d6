#include "features/profile/ProfileHandler.h"

#include "api/ApiRequests.h"
#include "core/LocalesManager.h"
#include "domain/account/Birthday.h"
#include "ui/popups/Toast.h"

void ProfileHandler::pickBirthday(QObject *context, const std::function<void(const QString &)> &picked)
{
    if (Birthday::isSet())
        Toast::showToast(translate("toast_birthday_already_added"));
    else
        Birthday::ask(context, picked);
}

// The edits reach the store only with the server's reply; see saveProfile.
void ProfileHandler::save(const ClientModel &profile)
{
    if (ApiRequests::saveProfile(profile))
        return;
    // The profile has never arrived. Without a word the Save would fail unseen, and without the profile every
    // later one would too; fetching it lets the next try succeed.
    Toast::showError("prc301");
    ApiRequests::getProfile();
}
