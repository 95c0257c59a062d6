/*
 * Checks what reaches the disk and what stays in memory for documents, settings, session values
 * and locales. Settings and the chosen locale both end up in the "userdefaults" document, so
 * several tests write or read that document directly to see what a manager stored or will load.
 * Session values are checked through their manager alone. The locale tests also count change
 * signals and follow how later text tables cover earlier ones.
 */
#include "core/DocumentsManager.h"
#include "core/Folders.h"
#include "core/LocalesManager.h"
#include "core/SessionManager.h"
#include "core/UserDefaultsManager.h"
#include "support/TestSupport.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

namespace {

DocumentsManager &documents = DocumentsManager::shared();

TEST(Documents, AreReadableByTheUserAloneEvenWhenTheOldFileWasNot)
{
    const QString path = Folders::storage() + "/fcm";
    ASSERT_TRUE(documents.write("fcm", "old"));
    // Widening the rights of the existing file shows that a rewrite narrows them again rather than
    // inheriting them.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    ASSERT_TRUE(documents.write("fcm", jsonOf(R"({"token": "ключ"})")));
    EXPECT_EQ(documents.read("fcm")["token"].toString(), "ключ");
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));

    documents.remove("fcm");
    EXPECT_TRUE(documents.read("fcm").isUndefined());
}

TEST(Documents, TheOldContentSurvivesAFullDisk)
{
    ASSERT_TRUE(documents.write("note", "old"));

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // A 16-byte file size limit makes the 100-character write fail midway. The hard limit stays as
    // it was, because an unprivileged process could not raise it again.
    const rlimit full{16, unlimited.rlim_max};
    // The default action of SIGXFSZ ends the process; once it is ignored, the write returns an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool isWritten = documents.write("note", QString(100, 'x'));
    // The limit covers the whole process, so it is lifted before the checks and later tests write
    // anything.
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(isWritten);
    EXPECT_EQ(documents.read("note").toString(), "old");
    // The failed write must not leave a partial or temporary file beside the old one.
    EXPECT_EQ(QDir(Folders::storage()).entryList(QDir::Files), QStringList{"note"});
}

TEST(Locales, TheDefaultIsNotStoredButAChoiceIsEvenOverABrokenFile)
{
    documents.writeFile(Folders::storage() + "/userdefaults", "{");
    EXPECT_EQ(LocalesManager::shared().current(), "ru_RU");
    // Reading the default locale must not turn it into a stored choice.
    EXPECT_TRUE(UserDefaultsManager::shared().getValueForKey("locale").isUndefined());

    LocalesManager::shared().setCurrent("et_EE");
    EXPECT_EQ(documents.read("userdefaults").toObject(), jsonOf(R"({"locale": "et_EE"})"));
}

TEST(Locales, TheStoredChoiceComesBackAndOtherSettingsSurviveANewOne)
{
    documents.write("userdefaults", jsonOf(R"({"locale": "et_EE", "other": true})"));
    EXPECT_EQ(LocalesManager::shared().current(), "et_EE");
    LocalesManager::shared().setCurrent("en_US");
    EXPECT_EQ(documents.read("userdefaults").toObject(), jsonOf(R"({"locale": "en_US", "other": true})"));
}

TEST(Settings, AChangeThatWaitsIsStoredWithTheNextAndClearingStoresTheEmptyMap)
{
    UserDefaultsManager &settings = UserDefaultsManager::shared();
    // With false as the third argument the change stays in memory, and the next call without it
    // writes both values.
    settings.setValueForKey("a", 1, false);
    EXPECT_EQ(settings.getValueForKey("a"), 1);
    EXPECT_TRUE(documents.read("userdefaults").isUndefined());
    settings.setValueForKey("b", 2);
    EXPECT_EQ(documents.read("userdefaults").toObject(), jsonOf(R"({"a": 1, "b": 2})"));

    settings.clear();
    EXPECT_TRUE(settings.getValueForKey("a").isUndefined());
    EXPECT_EQ(documents.read("userdefaults").toObject(), QJsonObject());
}

TEST(Session, AValueReadWithRemovalIsGivenOnce)
{
    SessionManager &session = SessionManager::shared();
    session.setValues({{"a", 1}, {"b", 2}});
    // A second map is merged into the first: "b" becomes 3 and "a" stays.
    session.setValues({{"b", 3}});
    EXPECT_EQ(session.getValueForKey("a", true), 1);
    EXPECT_FALSE(session.getValueForKey("a").isValid());
    EXPECT_EQ(session.getValueForKey("b"), 3);
    session.removeValueForKey("b");
    EXPECT_FALSE(session.getValueForKey("b").isValid());

    session.setValueForKey("c", 4);
    session.clear();
    EXPECT_FALSE(session.getValueForKey("c").isValid());
}

TEST(Locales, ALaterTableWinsAndNoOtherLocaleStandsIn)
{
    LocalesManager &locales = LocalesManager::shared();
    int changes = 0;
    QObject::connect(&locales, &LocalesManager::changed, [&] { ++changes; });
    const auto texts = [&] { return locales.getValue("A") + locales.getValue("B") + locales.getValue("C"); };
    const QJsonObject builtIn = jsonOf(R"({"ru_RU": {"A": "a", "B": "b"}, "en_US": {"C": "c"}})");

    locales.addLocales(builtIn);
    // "C" exists only under en_US, so it reads as empty text while ru_RU is current.
    EXPECT_EQ(texts(), "ab");
    locales.addLocales(jsonOf(R"({"ru_RU": {"A": "x"}, "et_EE": []})"));
    EXPECT_EQ(texts(), "xb");
    EXPECT_EQ(locales.locales(), QStringList{"et_EE"});
    locales.addLocales(jsonOf(R"({"ru_RU": {"B": ""}})"));
    // An empty text counts as a translation and hides the earlier "b".
    EXPECT_EQ(texts(), "x");
    locales.addLocales(builtIn);
    EXPECT_EQ(texts(), "ab");
    locales.setCurrent("en_US");
    EXPECT_EQ(texts(), "c");
    locales.clear();
    EXPECT_EQ(texts(), "");
    // Four added tables, one change of locale and one clear make six signals.
    EXPECT_EQ(changes, 6);
}

} // namespace
