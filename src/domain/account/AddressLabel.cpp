#include "domain/account/AddressLabel.h"

#include "core/LocalesManager.h"
#include "domain/account/User.h"

#include <QStringList>

QString addressLabel(const MAddress &address)
{
    QStringList parts;
    if (address.street.id != 0)
        parts.append(translate(address.street.name));
    else if (!address.street.name.isEmpty())
        parts.append(address.street.name);
    const QList<std::pair<QString, QString>> details{
        {"ORDER_HISTORY_ADDRESS_HOUSE", address.house},       {"order_history_address_struct", address.structure},
        {"ORDER_HISTORY_ADDRESS_ENTRANCE", address.entrance}, {"ORDER_HISTORY_ADDRESS_FLOOR", address.floor},
        {"ORDER_HISTORY_ADDRESS_FLAT", address.flat},
    };
    for (const auto &[key, value] : details) {
        if (!value.isEmpty())
            parts.append(translate(key) + ' ' + value);
    }
    return parts.join(", ");
}
