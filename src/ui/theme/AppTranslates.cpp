/*
 * Reads the bundled translation tables once and keeps them, beside an overlay that `setSettings`
 * replaces whole; `addAppTranslates` adds the overlay last.
 */
#include "ui/theme/AppTranslates.h"

#include "core/Json.h"
#include "core/LocalesManager.h"

#include <QResource>
#include <QThreadPool>

namespace {

QJsonObject readTables()
{
    QJsonObject tables;
    for (const QString locale : {"ru_RU", "et_EE", "en_US"})
        tables[locale] = Json::parse(QResource(":/translations/" + locale + ".json").uncompressedData());
    return tables;
}

QJsonObject &overlay()
{
    static QJsonObject texts;
    return texts;
}

} // namespace

const QJsonObject &AppTranslates::data()
{
    // A local static is built once, even when threads race: a caller that comes during `readAhead`
    // waits here for the same tables.
    static const QJsonObject tables = readTables();
    return tables;
}

void AppTranslates::readAhead()
{
    QThreadPool::globalInstance()->start([] { data(); });
}

QJsonObject AppTranslates::settings()
{
    return overlay();
}

void AppTranslates::setSettings(const QJsonObject &settings)
{
    overlay() = settings;
}

void AppTranslates::addAppTranslates()
{
    LocalesManager::shared().addLocales(data());
    LocalesManager::shared().addLocales(overlay());
}
