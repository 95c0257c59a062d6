// How long it takes to open a cached menu, against parsing the same bytes and against a menu a tenth of the size.

#include "Measure.h"
#include "core/Folders.h"
#include "core/LocalesManager.h"
#include "domain/catalogue/DataManager.h"
#include "domain/place/FileManager.h"
#include "domain/place/Place.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int kLarge = 5'000;
constexpr int kHuge = 50'000;
constexpr int kLocales = 3;

/// Each size of menu is cached as an owner of its own.
OwnerInfoModel ownerWith(int products)
{
    return OwnerInfoModel::fromJson({{"id", products}});
}

/// Has the sandbox write a menu into the cache, and gives the file's path.
QString cacheMenu(int products)
{
    const QString folder = FileManager::ownerPath(ownerWith(products).id) + "/data";
    const QString path = folder + "/rc_menu.json";
    const QStringList options{"--products", QString::number(products), "--write-account-data", path};
    if (!QDir().mkpath(folder) || QProcess::execute(SANDBOX_PROGRAM, options) != 0)
        qFatal("The sandbox wrote no menu of %d products", products);
    return path;
}

/// A failed open would be fast, and must not pass for a good figure.
void checkOpened(int products)
{
    const QJsonObject elements = Place::data().value(u"menu")[u"elements"].toObject();
    if (elements.size() != products || LocalesManager::shared().locales().size() != kLocales)
        qFatal("The menu of %d products did not open", products);
    const MProduct last = DataManager::shared().products().getProduct((elements.end() - 1).key().toInt());
    if (LocalesManager::shared().getValue(last.name).isEmpty())
        qFatal("The menu of %d products did not reach the stores", products);
}

double openSeconds(int products)
{
    const OwnerInfoModel owner = ownerWith(products);
    const double seconds = Measure::cpuSeconds([&owner] {
        Place::setOwnerInfo(owner);
        Place::setData(FileManager::open(FileManager::ACCOUNT_DATA, owner.id));
    });
    checkOpened(products);
    return seconds;
}

double parseSeconds(const QString &path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Opening keeps its document, so freeing this one does not count either.
    QJsonDocument document;
    return Measure::cpuSeconds([&] { document = QJsonDocument::fromJson(bytes); });
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir dataFolder;
    Folders::setRoot(dataFolder.path());
    const QString largeMenu = cacheMenu(kLarge);
    cacheMenu(kHuge);

    const auto parseLarge = [&largeMenu] { return Measure::inChildProcess([&] { return parseSeconds(largeMenu); }); };
    const auto openLarge = [] { return Measure::inChildProcess([] { return openSeconds(kLarge); }); };
    const auto openHuge = [] { return Measure::inChildProcess([] { return openSeconds(kHuge); }); };

    Measure::Report report;
    report.add("catalogue_open_ratio", Measure::medianRatio(21, openLarge, parseLarge), 2.5);
    report.add("catalogue_growth", Measure::medianRatio(15, openHuge, openLarge), 12);
    return report.exitCode();
}
