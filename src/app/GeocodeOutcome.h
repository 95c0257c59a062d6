#pragma once

class ReplyRouter;

/// Lets the geocoder's reply settle where a courier order goes, and then asks for the check.
void addGeocodeOutcome(ReplyRouter &replies);
