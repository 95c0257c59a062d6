#pragma once

#include "content/Content.h"
#include "state/Ledger.h"
#include "state/Logins.h"

#include <set>
#include <string>
#include <vector>

/// All that one run of the sandbox knows.
struct World {
    World(const std::string &origin, const std::string &scenario, const std::string &smsCode);

    /// Adds a client with a past, described like the entries of guests.json.
    Client &seedClient(const Json &description);

    Content content;
    Ledger ledger;
    Logins logins;
    std::set<int> readNotifications;
    /// That of the latest API request. A page's address names no language, so pages are served in this one.
    std::string locale;
    /// Requests that no correct app would have sent.
    std::vector<std::string> violations;
};
