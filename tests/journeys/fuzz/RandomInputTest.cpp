/*
 * Sends seeded random input to the app, from a first start or signed in, and tries a shortcut to
 * another place after each visit.
 */
#include "RandomJourney.h"
#include "support/Seed.h"

/// ZORVIK_ROUNDS is the number of events.
class RandomInput : public RandomJourney {
protected:
    void roam(int seed)
    {
        constexpr int kEventsPerVisit = 25;
        begin(seed);
        // The last visit may be shorter: 60 events go as 25, 25 and 10.
        for (int left = Seed::rounds(200); left > 0 && !HasFailure(); left -= kEventsPerVisit) {
            wander(std::min(left, kEventsPerVisit));
            takeShortcut();
        }
    }
};

TEST_F(RandomInput, FromTheFirstStart)
{
    useScenario(Seed::value() % 2 ? "default" : "delivery-at-start");
    launch();
    roam(Seed::value());
}

TEST_F(RandomInput, SignedIn)
{
    startSignedIn();
    roam(Seed::value());
}
