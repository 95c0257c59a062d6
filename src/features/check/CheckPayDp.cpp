#include "features/check/CheckPayDp.h"

#include "domain/order/CurrentCheckManager.h"

#include <algorithm>

namespace {
constexpr int kMostButtonLines = 3;
} // namespace

CheckPayRow CheckPayDp::row()
{
    const CurrentCheckManager &check = CurrentCheckManager::shared();
    CheckPayRow row{.selectedIndex = check.getCurrentPaysystemIndex()};
    for (const MPaysystem &paysystem : check.paysystems()) {
        const QStringList words = paysystem.name.split(' ');
        row.labels.append(words.join('\n'));
        row.mostLines = std::clamp(int(words.size()), row.mostLines, kMostButtonLines);
    }
    return row;
}
