#include "domain/account/Birthday.h"

#include "core/DateTime.h"
#include "core/LocalesManager.h"
#include "domain/account/User.h"
#include "platform/DialogExtension.h"

bool Birthday::isSet()
{
    return !IsEmpty::timestamp(User::client().birthday);
}

void Birthday::ask(QObject *context, const std::function<void(const QString &birthday)> &picked)
{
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
