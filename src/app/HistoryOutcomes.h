#pragma once

class EventRouter;
class ReplyRouter;

/// What follows from opening, repeating and reviewing a past order.
void addHistoryOutcomes(EventRouter &events, ReplyRouter &replies);
