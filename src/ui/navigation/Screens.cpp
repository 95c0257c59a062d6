#include "ui/navigation/Screens.h"

#include <QHash>
#include <QMetaEnum>

QString Screens::text(Id id)
{
    static const QHash<Id, QString> irregular = {
        {NONE, ""},
        {BUSY_LOADER, "busyloader"},
        {POPUP_RATE_APP, "RateAppPopup"},
        {POPUP_START_NOTIFICATIONS, "startNotifications"},
        {SCREEN_TYPE_PAY, "screenTypePay"},
        {TOAST, "toast"},
    };
    if (irregular.contains(id))
        return irregular[id];

    QStringList words = QString(QMetaEnum::fromType<Id>().valueToKey(id)).toLower().split('_');
    const bool namesItsKind = words.first() == "drawer" || words.first() == "popup";
    words.append(namesItsKind ? words.takeFirst() : "screen");
    for (qsizetype i = 1; i < words.size(); ++i)
        words[i][0] = words[i][0].toUpper();
    return words.join(QString());
}
