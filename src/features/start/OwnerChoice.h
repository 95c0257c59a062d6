#pragma once

#include "domain/place/OwnerInfoModel.h"

#include <optional>

/// Which of the holder's owners the guest orders from.
class OwnerChoice {
public:
    /// All owners or, where the delivery type is chosen at start, those that serve it.
    static QList<OwnerInfoModel> candidates();
    static std::optional<OwnerInfoModel> findCandidate(const QString &id);

    /// Takes the owner that leaves nothing to ask: the holder's only one, the one already chosen, the only one that
    /// serves the delivery type chosen at start, or the stored one. False when there is none such; with several owners
    /// to choose from, the stored one is then forgotten, but not in the file.
    static bool takeWithoutAsking();
    /// Chooses the owner, opens its cached data, and remembers it for the next start.
    static void takeAndStore(const OwnerInfoModel &owner);
    /// Also for the next start.
    static void forget();
};
