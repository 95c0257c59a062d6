#pragma once

class ReplyRouter;

/// What follows from the replies that concern the guest's account.
class AccountOutcomes {
public:
    explicit AccountOutcomes(ReplyRouter &replies);
};
