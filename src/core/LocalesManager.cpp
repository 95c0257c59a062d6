/*
 * Looks up texts by key in tables stacked per locale, newest first, so later tables override
 * earlier ones key by key. The chosen locale is read from the user defaults on first use and then
 * kept in memory. Changes to the locale or the tables emit `changed`, after the new state is in
 * place, so that listeners read current values.
 */
#include "core/LocalesManager.h"

#include "core/Config.h"
#include "core/Json.h"
#include "core/UserDefaultsManager.h"

LocalesManager &LocalesManager::shared()
{
    static LocalesManager manager;
    return manager;
}

QString LocalesManager::current() const
{
    // Filled on first use, even from const calls.
    if (m_current.isEmpty()) {
        const QString stored = UserDefaultsManager::shared().getValueForKey(Config::user_defaults_locale).toString();
        m_current = stored.isEmpty() ? "ru_RU" : stored;
    }
    return m_current;
}

void LocalesManager::setCurrent(const QString &locale)
{
    m_current = locale;
    UserDefaultsManager::shared().setValueForKey(Config::user_defaults_locale, locale);
    emit changed();
}

void LocalesManager::addLocales(const QJsonObject &json)
{
    m_locales.clear();
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        if (!m_tables.contains(entry.key()))
            m_locales.append(entry.key());
        const QJsonObject table = Json::record(entry.value());
        QList<QJsonObject> &tables = m_tables[entry.key()];
        // A table that arrives again moves to the front and is not stacked twice.
        tables.removeAll(table);
        tables.prepend(table);
    }
    emit changed();
}

void LocalesManager::clear()
{
    m_tables.clear();
    emit changed();
}

QString LocalesManager::getValue(const QString &hash) const
{
    return getValueForLocale(hash, current());
}

QString LocalesManager::getValueForLocale(const QString &hash, const QString &locale) const
{
    for (const QJsonObject &table : m_tables.value(locale)) {
        // Only an absent key passes the search on to older tables; a null or empty text in a newer
        // table ends it with "".
        if (const QJsonValue text = table.value(hash); !text.isUndefined())
            return Json::text(text);
    }
    return {};
}
