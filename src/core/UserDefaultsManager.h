#pragma once

#include <QJsonObject>

/// The guest's lasting choices: a map that is read on first use and stored whole after every change.
class UserDefaultsManager {
public:
    static UserDefaultsManager &shared();

    /// Without `saveImmediatly` the change waits in memory for the next one that is saved.
    void setValueForKey(const QString &key, const QJsonValue &value, bool saveImmediatly = true);
    /// Stored at once.
    void clear();
    /// Undefined when nothing is stored under the key.
    QJsonValue getValueForKey(const QString &key) const;

private:
    UserDefaultsManager();

    QJsonObject m_values;
};
