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
    /// Invalid when nothing is held under the key. With `remove` it is held no longer.
    QVariant getValueForKey(const QString &key, bool remove = false)
    {
        return remove ? m_values.take(key) : m_values.value(key);
    }
    void removeValueForKey(const QString &key) { m_values.remove(key); }
    void clear() { m_values.clear(); }
    /// Adds every value, over one of the same key.
    void setValues(const QVariantHash &settings) { m_values.insert(settings); }

private:
    SessionManager() = default;

    QVariantHash m_values;
};
