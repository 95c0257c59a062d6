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

void UserDefaultsManager::setValueForKey(const QString &key, const QJsonValue &value)
{
    m_values.insert(key, value);
    DocumentsManager::shared().write(kDocument, m_values);
}

QJsonValue UserDefaultsManager::getValueForKey(const QString &key) const
{
    return m_values.value(key);
}
