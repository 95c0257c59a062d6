#pragma once

class EventRouter;
class ReplyRouter;

/// Leads the guest through signing in and out, and back to the checkout that either may have interrupted.
class SignInOutcomes {
public:
    SignInOutcomes(EventRouter &events, ReplyRouter &replies);
};
