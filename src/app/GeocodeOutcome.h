#pragma once

class ReplyRouter;

/// Lets the geocoder's reply settle where a courier order goes, and then asks for the check.
class GeocodeOutcome {
public:
    explicit GeocodeOutcome(ReplyRouter &replies);
};
