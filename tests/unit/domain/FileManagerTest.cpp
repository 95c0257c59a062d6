/*
 * Builds zip archives with libzip, hands them to FileManager as the account data of an owner, and
 * checks what can be read back and which files lie in the cache. The save helper first makes the
 * owner current through Place, since FileManager::save gets no owner id, while reading names the
 * owner directly. The tests tell three results of saving apart: 1 for data taken over, -1 for an
 * archive that is refused, 0 for storage that cannot take it. Config's API address, the current
 * owner and the cache folder are shared state, so the order of calls within a test matters.
 */
#include "domain/place/FileManager.h"
#include "core/Config.h"
#include "core/Folders.h"
#include "domain/place/Place.h"
#include "domain/place/ZipArchive.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <zip.h>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using testing::UnorderedElementsAre;

namespace {

struct Entry {
    QByteArray name;
    QByteArray content;
    // Unix file type and permissions in octal: 0100644 is a regular file, while the "link" case
    // passes 0120777 for a symbolic link.
    zip_uint32_t mode = 0100644;
};

QByteArray zipOf(const QList<Entry> &entries)
{
    // The folder is deleted with this object on return, so the bytes must be read into memory
    // before that.
    const QTemporaryDir folder;
    QFile file(folder.filePath("test.zip"));
    zip_t *zip = zip_open(qPrintable(file.fileName()), ZIP_CREATE, nullptr);
    for (const Entry &entry : entries) {
        // The source only borrows the bytes (the last argument 0 leaves freeing to the caller), so
        // the entries must outlive zip_close, which is when libzip reads them.
        zip_source_t *source = zip_source_buffer(zip, entry.content.constData(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(zip, entry.name.constData(), source, 0);
        // Zip keeps the Unix mode in the upper 16 bits of the external attributes, hence the
        // shift.
        zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, entry.mode << 16);
        // Small contents stay readable in the archive, so that a test can tamper with them.
        zip_set_file_compression(zip, index, entry.content.size() < 100 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 1);
    }
    // Nothing is written before zip_close, so opening the file has to come after it.
    EXPECT_EQ(zip_close(zip), 0);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

Entry menu(int version)
{
    return {"rc_menu.json", R"({"version": )" + QByteArray::number(version) + "}"};
}

int save(const QByteArray &archive, const QString &ownerId = "12")
{
    Place::setOwnerInfo({.id = ownerId});
    return FileManager::save(FileManager::ACCOUNT_DATA, archive);
}

/// 0 when nothing is cached.
int cachedVersion(const QString &ownerId = "12")
{
    // A missing cache becomes an empty object, whose absent version reads as 0. That is why the
    // test menus count from 1.
    return FileManager::open(FileManager::ACCOUNT_DATA, ownerId).value_or(QJsonObject())["version"].toInt();
}

/// Everything in the cache, relative to the folder of owner 12.
QStringList cachedFiles()
{
    QStringList files;
    for (QDirIterator walk(Folders::cache(), QDir::Files | QDir::System, QDirIterator::Subdirectories); walk.hasNext();)
        files.append(QDir(FileManager::ownerPath("12")).relativeFilePath(walk.next()));
    return files;
}

} // namespace

TEST(FileManager, ANewArchiveReplacesTheOwnersData)
{
    EXPECT_EQ(save(zipOf({menu(1), {"old.txt", "x"}})), 1);
    // The folder entry "img/" yields no file, and "img/a/../b.png" stays inside the data and lands
    // at img/b.png. A path with ".." is thus not refused as such, only one that leaves the folder.
    EXPECT_EQ(save(zipOf({{"img/", ""}, {"img/a/../b.png", "x"}, menu(2)})), 1);

    EXPECT_EQ(cachedVersion(), 2);
    EXPECT_EQ(cachedVersion("13"), 0);
    EXPECT_THAT(cachedFiles(), UnorderedElementsAre("data/rc_menu.json", "data/img/b.png"));
}

TEST(FileManager, DataOfOneServerIsNotUsedForAnother)
{
    Config::setApiUrl("https://one.example/api/");
    ASSERT_EQ(save(zipOf({menu(1)})), 1);

    // Each address differs from the first in one part: host, port or scheme. Going back to the
    // first one afterwards shows that the failed reads did not discard its data.
    for (const char *other : {"https://two.example/api/", "https://one.example:444/api/", "http://one.example/api/"}) {
        Config::setApiUrl(other);
        EXPECT_EQ(cachedVersion(), 0) << other;
    }
    Config::setApiUrl("https://one.example/api/");
    EXPECT_EQ(cachedVersion(), 1);
}

TEST(FileManager, AHostileArchiveIsRefusedAndTheEarlierDataStays)
{
    // Two halves alone stay within kMaxBytes; the 14 bytes of the menu beside them push the total
    // over it. Zeros deflate well, so the archive itself stays small.
    const QByteArray half(ZipArchive::kMaxBytes / 2, 0);
    // Ends with kMaxEntries + 1 entries, the menu included. The running size gives each added
    // entry a name of its own.
    QList<Entry> crowd{menu(2)};
    while (crowd.size() <= ZipArchive::kMaxEntries)
        crowd.append({QByteArray::number(crowd.size())});

    // The checksum case works because the menu is stored uncompressed and versions 2 and 3 are
    // equally long: offsets stay right and only the content no longer fits its checksum. Chopping
    // 30 bytes removes the end record of the zip, which takes at least 22.
    const std::pair<const char *, QByteArray> cases[] = {
        {"empty", ""},
        {"no archive", "<html>Not found</html>"},
        {"cut short", zipOf({menu(2)}).chopped(30)},
        {"wrong checksum", zipOf({menu(2)}).replace(menu(2).content, menu(3).content)},
        {"no menu", zipOf({{"other.json", "{}"}})},
        {"menu is no JSON", zipOf({{"rc_menu.json", "{"}})},
        {"menu is a list", zipOf({{"rc_menu.json", "[]"}})},
        {"menu nests without end", zipOf({{"rc_menu.json", QByteArray(R"({"a":)").repeated(100'000)}})},
        {"climbs out", zipOf({menu(2), {"../x.json", "x"}})},
        {"climbs into the earlier data", zipOf({menu(2), {"a/../../data/rc_menu.json", "x"}})},
        {"climbs with backslashes", zipOf({menu(2), {"..\\x.json", "x"}})},
        {"absolute", zipOf({menu(2), {Folders::cache().toUtf8() + "/x.json", "x"}})},
        {"drive", zipOf({menu(2), {"C:/x.json", "x"}})},
        {"link", zipOf({menu(2), {"link", "..", 0120777}})},
        {"file used as a folder", zipOf({menu(2), {"rc_menu.json/x", "x"}})},
        {"inflates too far", zipOf({menu(2), {"a", half}, {"b", half}})},
        {"too many entries", zipOf(crowd)},
    };
    // Version 1 is the earlier data; the menus inside the bad archives say 2 or 3, so anything
    // leaking through would show as another version.
    ASSERT_EQ(save(zipOf({menu(1)})), 1);
    for (const auto &[name, archive] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(save(archive), -1);
        EXPECT_EQ(cachedVersion(), 1);
        EXPECT_THAT(cachedFiles(), UnorderedElementsAre("data/rc_menu.json", "data/menu.zip"));
    }
    EXPECT_EQ(save(zipOf({menu(2)})), 1);
}

TEST(FileManager, AnOwnerIdThatCouldReachOutOfTheCacheKeepsNothingButStillLoads)
{
    const QString tooLong(61, u'a');
    for (const QString &id : {QString("."), QString(".."), QString("../12"), QString("a/b"), QString("a\\b"),
                              QString("/tmp"), QString("c:x"), QString("12\n"), tooLong}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_EQ(save(zipOf({menu(4)}), id), 1);
        // The download is handed out once and then gone, so the second read finds nothing.
        EXPECT_EQ(cachedVersion(id), 4);
        EXPECT_EQ(cachedVersion(id), 0);
    }
    EXPECT_TRUE(cachedFiles().isEmpty());
    // cachedFiles lists files only; this also catches empty folders left beside or in place of the
    // owner's.
    EXPECT_TRUE(
        QDir(FileManager::ownerPath("12") + "/..").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // Any other text names a folder of its own.
    ASSERT_EQ(save(zipOf({menu(1)}), "кафе 1"), 1);
    // Read twice on purpose: unlike the ids above, this one is kept and not used up by the first
    // read.
    EXPECT_EQ(cachedVersion("кафе 1"), 1);
    EXPECT_EQ(cachedVersion("кафе 1"), 1);
    EXPECT_EQ(cachedVersion("12/../кафе 1"), 0);
}

TEST(FileManager, AnOwnerWithoutAnIdTakesItsDownloadButNeverAnotherOnesData)
{
    EXPECT_EQ(save(zipOf({menu(3)}), ""), 1);
    EXPECT_EQ(cachedVersion(""), 3);
    // The next such owner chosen, or this one at the next start, finds nothing and downloads its own.
    EXPECT_EQ(cachedVersion(""), 0);
    EXPECT_TRUE(cachedFiles().isEmpty());

    // A refused archive must leave nothing to hand out for the empty id either.
    EXPECT_EQ(save(zipOf({{"other.json", "{}"}}), ""), -1);
    EXPECT_EQ(cachedVersion(""), 0);
    EXPECT_EQ(cachedVersion(), 0);
}

TEST(FileManager, StorageThatTakesNothingIsNoDamagedArchive)
{
    // A folder now occupies the path data/menu.zip. The archive itself is fine, so the result must
    // be 0 and not the -1 of a bad archive.
    ASSERT_TRUE(QDir().mkpath(FileManager::ownerPath("12") + "/data/menu.zip"));
    EXPECT_EQ(save(zipOf({menu(1)})), 0);
}

TEST(FileManager, ASwapThatEndedHalfWayIsUndone)
{
    ASSERT_EQ(save(zipOf({menu(1)})), 1);
    QDir owner(FileManager::ownerPath("12"));

    // Imitates a stop after the old data was moved aside and before the new data took its place.
    // Reading has to bring it back.
    ASSERT_TRUE(owner.rename("data", "data.old"));
    EXPECT_EQ(cachedVersion(), 1);

    // This rename succeeds only if the read above restored "data". The second time it is a failing
    // save that meets the half-done swap.
    ASSERT_TRUE(owner.rename("data", "data.old"));
    EXPECT_EQ(save("damaged"), -1);
    EXPECT_EQ(cachedVersion(), 1);
}

TEST(FileManager, BeingKilledWhileSavingLeavesWholeData)
{
    // The padding of 50,000 spaces makes the menu larger, so there is more to write while the kill
    // may strike.
    const QByteArray archive = zipOf({{"rc_menu.json", "{" + QByteArray(50'000, ' ') + R"("version": 2})"}});
    for (int round = 0; round < 100; ++round) {
        ASSERT_EQ(save(zipOf({menu(1)})), 1);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop and so never runs the rest of the test; only the kill
        // ends it.
        while (child == 0)
            save(archive);
        // The delay grows by 97 microseconds a round, from 0 to 9603, so that the kill hits
        // different moments of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 97));
        kill(child, SIGKILL);
        // Waiting for the child ensures that nobody is still writing when the cache is read.
        // Version 1 or 2 is whole data; 0 would mean that both were lost.
        waitpid(child, nullptr, 0);
        ASSERT_THAT(cachedVersion(), testing::AnyOf(1, 2)) << round;
    }
}
