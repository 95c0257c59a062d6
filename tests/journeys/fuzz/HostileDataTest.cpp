#include "RandomJourney.h"
#include "support/Seed.h"

#include <QProcess>

#include <unistd.h>

/// ZORVIK_ROUNDS is the number of starts of the app. Each has the next seed and a process of its own.
class HostileData : public RandomJourney {
protected:
    void playRound(int seed)
    {
        constexpr int kEventsToStart = 40;
        constexpr int kEventsPerVisit = 8;
        sandbox().failNext(Sandbox::kAnything, Fault::scrambled(seed).always());
        launch({.signedInAs = seed % 4 ? Sandbox::kDemoPhone : QString()});
        begin(seed);
        for (auto visits = allShortcuts().size(); visits > 0 && wanderToMainScreen(kEventsToStart); --visits) {
            takeShortcut();
            wander(kEventsPerVisit);
        }
        // The app sends back ids that it was given, and the sandbox knows nothing of those.
        sandbox().goDown();
        sandbox().takeViolations();
    }

    static bool playRoundApart(int seed)
    {
        qputenv("ZORVIK_SEED", QByteArray::number(seed));
        qputenv("ZORVIK_ROUNDS", "1");
        // The round watches its own time.
        alarm(0);
        return QProcess::execute(QCoreApplication::applicationFilePath(), {"--gtest_filter=HostileData.*"}) == 0;
    }
};

TEST_F(HostileData, NothingCrashesOrHangs)
{
    const int first = Seed::value();
    const int rounds = Seed::rounds(1);
    if (rounds == 1)
        return playRound(first);
    for (int seed = first; seed < first + rounds; ++seed)
        EXPECT_TRUE(playRoundApart(seed)) << "ZORVIK_SEED=" << seed;
}
