#pragma once

#include "control/Faults.h"

#include <condition_variable>
#include <vector>

/// What tests see of the exchanges, and how they interfere with them.
struct Traffic {
    /// Each with its "target" and "path"; for the API also the "request" and, once answered, the "resultCode".
    std::vector<Json> exchanges;
    Faults faults;
    bool isDown = false;

    int stalledCount = 0;
    /// A held reply goes on when this changes.
    int releaseCount = 0;
    std::condition_variable released;
};
