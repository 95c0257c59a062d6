#include "core/Screens.h"

#include <QHash>
#include <QMetaEnum>

QString Screens::text(Id id)
{
    static const QHash<Id, QString> irregular = {
        {NONE, ""},
        {BUSY_LOADER, "busyloader"},
        {POPUP_RATE_APP, "RateAppPopup"},
        {POPUP_START_NOTIFICATIONS, "startNotifications"},
        {TOAST, "toast"},
    };
    if (irregular.contains(id))
        return irregular[id];

    QStringList words = QString(QMetaEnum::fromType<Id>().valueToKey(id)).toLower().split('_');
    const bool namesItsKind = words.first() == "drawer" || words.first() == "popup";
    const bool isBrowserMode = words.startsWith("screen") && words.value(1) == "type";
    if (!isBrowserMode)
        words.append(namesItsKind ? words.takeFirst() : "screen");
    for (qsizetype i = 1; i < words.size(); ++i)
        words[i][0] = words[i][0].toUpper();
    return words.join(QString());
}
