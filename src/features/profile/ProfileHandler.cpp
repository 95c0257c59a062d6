#include "features/profile/ProfileHandler.h"

#include "api/ApiRequests.h"
#include "core/DateTime.h"
#include "core/LocalesManager.h"
#include "domain/account/AuthManager.h"
#include "domain/account/User.h"
#include "platform/DialogExtension.h"
#include "ui/popups/Toast.h"

void ProfileHandler::pickBirthday(QObject *context, const std::function<void(const QString &)> &picked)
{
    if (!IsEmpty::timestamp(User::client().birthday)) {
        Toast::showToast(translate("toast_birthday_already_added"));
        return;
    }
    const DateTimeOptions options{
        .mode = DateTimeOptions::mode_date,
        .title = translate("screen_ordercourier_prompt_date"),
        .acceptLabel = translate("POPUP_DATE_BUTTON_OK"),
        .cancelLabel = translate("POPUP_DATE_BUTTON_DESTROY"),
    };
    // Written from the day alone: where the clocks went forward at midnight, that day had no 00:00.
    DialogExtension::shared().showDateTime(options, context, [picked](const DateTimeChoice &choice) {
        picked(choice.date.date().toString(Qt::ISODate) + " 00:00:00");
    });
}

void ProfileHandler::addBirthday(QObject *context)
{
    if (!AuthManager::shared().isAuthed())
        return;
    pickBirthday(context, [](const QString &birthday) {
        ClientModel profile = User::client();
        profile.birthday = birthday;
        save(profile);
    });
}

void ProfileHandler::save(const ClientModel &profile)
{
    if (ApiRequests::saveProfile(profile))
        return;
    // The profile has never arrived. Fetching it lets the guest's next try succeed.
    Toast::showError("prc301");
    ApiRequests::getProfile();
}
