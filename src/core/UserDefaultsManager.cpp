#include "core/UserDefaultsManager.h"

#include "core/DocumentsManager.h"

namespace {
constexpr auto kDocument = "userdefaults";
}

UserDefaultsManager &UserDefaultsManager::shared()
{
    static UserDefaultsManager manager;
    return manager;
}

UserDefaultsManager::UserDefaultsManager() : m_values(DocumentsManager::shared().read(kDocument).toObject()) {}

void UserDefaultsManager::setValueForKey(const QString &key, const QJsonValue &value, bool saveImmediatly)
{
    m_values.insert(key, value);
    if (saveImmediatly)
        DocumentsManager::shared().write(kDocument, m_values);
}

void UserDefaultsManager::clear()
{
    m_values = {};
    DocumentsManager::shared().write(kDocument, m_values);
}

QJsonValue UserDefaultsManager::getValueForKey(const QString &key) const
{
    return m_values.value(key);
}
