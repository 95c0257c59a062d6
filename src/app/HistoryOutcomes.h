#pragma once

class EventRouter;
class ReplyRouter;

/// What follows from opening, repeating and reviewing a past order.
class HistoryOutcomes {
public:
    HistoryOutcomes(EventRouter &events, ReplyRouter &replies);
};
