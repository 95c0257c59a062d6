/*
 * Builds the pay row from the check's pay systems.
 */
#include "features/check/CheckPayDp.h"

#include "domain/order/CurrentCheckManager.h"

CheckPayRow CheckPayDp::row()
{
    const CurrentCheckManager &check = CurrentCheckManager::shared();
    CheckPayRow row{.selectedIndex = check.getCurrentPaysystemIndex()};
    // Labels keep the list's order, because a press comes back as an index into it.
    for (const MPaysystem &paysystem : check.paysystems())
        row.labels.append(QString(paysystem.name).replace(' ', '\n'));
    return row;
}
