#pragma once

#include <QVariantHash>

/// Values that are remembered until the process ends and never stored.
class SessionManager {
public:
    static SessionManager &shared()
    {
        static SessionManager manager;
        return manager;
    }

    void setValueForKey(const QString &key, const QVariant &value) { m_values.insert(key, value); }
    /// Invalid when nothing is held under the key.
    QVariant getValueForKey(const QString &key) const { return m_values.value(key); }

private:
    SessionManager() = default;

    QVariantHash m_values;
};
