#pragma once

#include "ui/lists/RowModel.h"

/// The rows of the loyalty tab: the balance, the ways to earn more, the rules, and the history.
class MainLoyaltyDp {
public:
    /// Fills a list that has no rows from the stores as they are; a list with rows stays as it is.
    static void update(RowModel &list);
    /// Whether a tap on the tile of this id shares the invitation.
    static bool isInvitation(const QString &tileId);
    /// The translation key that names what a tap on the tile of this id does; "" when it does nothing.
    static QString actionKey(const QString &tileId);
};
