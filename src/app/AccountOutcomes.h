#pragma once

class EventRouter;
class ReplyRouter;

/// What follows from the replies and the intents that concern the guest's account.
class AccountOutcomes {
public:
    AccountOutcomes(EventRouter &events, ReplyRouter &replies);
};
