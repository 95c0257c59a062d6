/*
 * Plays a whole paid journey with two dropped exchanges and full logging, then searches the log
 * and the files left behind for the secrets that were in use. The values come from the stored
 * login record and from the requests that the sandbox received, so tokens replaced on the way are
 * searched for too. placeOf() returns the surroundings of a hit, so a failure shows where the
 * secret stands, and an empty string means that it was not found.
 */
#include "PersistentGuest.h"

#include "core/Folders.h"
#include "core/Json.h"
#include "support/StandInStore.h"
#include "support/journey/OrderForms.h"

#include <QDirIterator>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace {

// The usual code is part of the guest's phone number, and short enough to turn up by chance.
const QString kSmsCode = "730918";

// Takes in hidden files and all subfolders, since a secret may lie in either.
QStringList filesIn(const QString &folder)
{
    QStringList paths;
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); files.hasNext();)
        paths.append(files.next());
    return paths;
}

/// The first place where `bytes` hold the secret as a word of its own, in 8 or 16 bits a letter.
QString placeOf(const QString &secret, QByteArray bytes)
{
    // Without its zero bytes, 16-bit text reads like 8-bit text: 37 00 33 00 becomes "73". Latin-1
    // gives one character for each byte, so binary files can be searched as well.
    const QString text = QString::fromLatin1(bytes.replace('\0', QByteArray()));
    // Digits around a hit, or a dot or a letter from a to f before it, make it part of a longer
    // number: 730918 is not found in 17309182 or 0.730918.
    const qsizetype at =
        text.indexOf(QRegularExpression(R"((?<![\da-f.]))" + QRegularExpression::escape(secret) + R"((?!\d))"));
    // Near the start the position is negative, and mid() then cuts the length by as much: a hit at
    // 30 with 6 characters gives the first 136.
    return at < 0 ? QString() : text.mid(at - 100, 200 + secret.size());
}

class Secrets : public PersistentGuest {
protected:
    /// Those of the login record, and those that it has held before.
    QStringList loginSecrets()
    {
        QList<QJsonObject> records{jsonOf(StandInStore(keyringFolder()).read("auth").value_or("").toUtf8())};
        for (const QJsonObject &request : sandbox().requests())
            records.append(request["data"].toObject());
        QSet<QString> secrets{kSmsCode};
        for (const QJsonObject &record : std::as_const(records)) {
            for (const char *member : {"token", "refreshToken", "session", "password"})
                secrets.insert(record[member].toString());
        }
        // A member that a record lacks reads as an empty string, which would be found nearly
        // everywhere.
        secrets.remove({});
        return secrets.values();
    }
};

} // namespace

TEST_F(Secrets, StayOutOfTheLogAndTheFilesAfterAWholeJourney)
{
    const QTemporaryDir home;
    const QByteArray log = inEarlierRun({.home = home.path()}, [this] {
        QLoggingCategory::setFilterRules("*=true");
        // Failures are what gets logged most.
        sandbox().failNext("CreateTokenBySession", Fault::drop());
        sandbox().failNext(Sandbox::kBankPage, Fault::drop());
        orderAndPayByCard(kSmsCode);
        std::cout << logLines().join('\n').toStdString();
    });
    // Shows that the log really holds the journey and a failed request. An empty log would pass
    // all the searches below.
    ASSERT_TRUE(log.contains("Showing mainScreen") && log.contains("NetworkError"));

    const QStringList secrets = loginSecrets();
    ASSERT_GE(secrets.size(), 6) << "The code, the session, and the two tokens before and after their renewal";
    QStringList formKeys;
    for (const QJsonObject &exchange : sandbox().exchanges(Sandbox::kBankPage))
        formKeys.append(exchange["path"].toString().section('/', 2, 2));
    for (const QString &secret : secrets + formKeys + QStringList{Sandbox::kDemoPhone, OrderForms::kPhone})
        EXPECT_EQ(placeOf(secret, log), "") << "The log holds " << secret.toStdString();

    // The phone numbers are searched for in the log alone, not in these files.
    for (const QString &path : filesIn(Folders::storage()) + filesIn(home.path())) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const QString &secret : secrets + formKeys)
            EXPECT_EQ(placeOf(secret, bytes), "") << path.toStdString() << " holds " << secret.toStdString();
    }
    // Comes last, so that a secret in a stray file is reported by the loop above before the file
    // itself is.
    EXPECT_THAT(filesIn(home.path()), testing::IsEmpty());
}
