/*
 * Kills the app at a chosen change to its files and checks what the next run finds. One run signs
 * in, a second counts the watched steps, and then each round kills a run at one of them and starts
 * again. Every run publishes a new edition of the menu first, so there is always something to
 * unpack and save. The two tests differ in the folder they watch and in what must have survived.
 */
#include "KillSwitch.h"

#include "core/Config.h"
#include "core/DocumentsManager.h"
#include "core/Folders.h"
#include "core/Json.h"
#include "domain/place/FileManager.h"
#include "support/Seed.h"
#include "support/journey/Journey.h"

#include <QDir>
#include <QJsonArray>

#include <numeric>
#include <random>

namespace {

const QString kStateFile = "zorvikpersonal.json";
/// How the run that counts the steps tells the later ones.
const QString kStepsFile = "steps";

/// Also for a file that does not exist yet.
QString folderOf(const QString &path)
{
    // Resolves the folder and not the file, since canonicalPath() gives an empty string for what
    // does not exist.
    return QFileInfo(path).dir().canonicalPath();
}

QString titleOf(int edition)
{
    return QString("Menu number %1").arg(edition);
}

/// Every start finds newer account data to unpack, and saves its state with the guest's profile.
class Killed : public Journey {
protected:
    /// `checkRemains` gets the edition of the account data that the killed run was fetching.
    void killAndRestart(const std::function<bool(const QString &)> &isWatched,
                        const std::function<void(int edition)> &checkRemains)
    {
        inEarlierRun([&] {
            publish(0);
            startSignedIn();
        });
        inEarlierRun([&] {
            publish(1);
            // Armed without a fatal step, this run goes through to the end and only counts.
            KillSwitch::arm(isWatched);
            reachHome(1);
            // Read before the write below, which may itself be a watched step.
            const int count = KillSwitch::stepCount();
            ASSERT_GT(count, 0) << "The switch sees no write";
            DocumentsManager::shared().write(kStepsFile, QJsonArray{count});
        });
        for (int round = 0; round < Seed::rounds(3); ++round) {
            // Editions 0 and 1 are used up by the runs above, so round 0 publishes 2.
            const int edition = round + 2;
            const QByteArray moment = inEarlierRun({.isKilled = true}, [&] {
                publish(edition);
                // fatalStep() is evaluated before arm() begins, so reading the steps file is not
                // counted.
                KillSwitch::arm(isWatched, fatalStep(round));
                reachHome(edition);
            });
            std::cout << moment.mid(moment.indexOf("Seed")).toStdString();
            inEarlierRun([&] {
                // The remains are checked before the app starts, because a launch would download
                // and save again. reachHome() then completes this edition, which makes it the old
                // one of the next round.
                checkRemains(edition);
                reachHome(edition);
            });
        }
    }

private:
    void publish(int edition)
    {
        QJsonObject patch = jsonOf(R"({"mainContent": [{"id": "menu", "title": "t"}]})");
        const QJsonObject texts{{"t", titleOf(edition)}};
        // The same text in each language keeps the title independent of the one in use.
        patch["translates"] = QJsonObject{{"en_US", texts}, {"ru_RU", texts}, {"et_EE", texts}};
        sandbox().patchAccountData(Sandbox::kFirstOwnerId, patch);
    }

    /// Without a question for the language or the restaurant.
    void reachHome(int edition)
    {
        launch();
        seeScreen(Screens::MAIN);
        see(titleOf(edition));
        waitForReplies();
    }

    /// No step comes twice before every one has come.
    static int fatalStep(int round)
    {
        std::vector<int> steps(DocumentsManager::shared().read(kStepsFile)[0].toInt());
        std::iota(steps.begin(), steps.end(), 1);
        // The same seed gives the same order in every round, and the round picks the place in it.
        // With 5 steps, rounds 0 to 4 take each step once, and round 5 begins again at the first.
        std::ranges::shuffle(steps, std::mt19937(Seed::value()));
        const int step = steps.at(round % steps.size());
        std::cout << "Seed " << Seed::value() << ": killed at step " << step << " of " << steps.size() << std::endl;
        return step;
    }
};

} // namespace

TEST_F(Killed, WhileSavingItsStateTheAppKeepsTheGuestAndTheRestaurant)
{
    const QString folder = QFileInfo(Folders::storage()).canonicalFilePath();
    // Watches files directly in the storage folder; the other test compares by prefix and so takes
    // in subfolders too.
    killAndRestart([=](const QString &path) { return folderOf(path) == folder; },
                   [](int) {
                       const QJsonValue state = DocumentsManager::shared().read(kStateFile);
                       EXPECT_EQ(state["ownerId"], QString::number(Sandbox::kFirstOwnerId));
                       EXPECT_THAT(Json::serialize(state["client"]).toStdString(), testing::HasSubstr("Maria"));
                   });
}

TEST_F(Killed, WhileUnpackingTheAppKeepsTheOldOrTheNewAccountData)
{
    const QString folder = QFileInfo(Folders::cache()).canonicalFilePath();
    killAndRestart([=](const QString &path) { return folderOf(path).startsWith(folder); },
                   [this](int edition) {
                       Config::setApiUrl(sandbox().apiUrl());
                       // Data that cannot be opened becomes an empty object, whose title matches
                       // neither edition and fails the check.
                       const QJsonValue data =
                           FileManager::open(FileManager::ACCOUNT_DATA, QString::number(Sandbox::kFirstOwnerId))
                               .value_or(QJsonObject());
                       EXPECT_THAT(data["translates"]["en_US"]["t"].toString(),
                                   testing::AnyOf(titleOf(edition - 1), titleOf(edition)));
                   });
}
