#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

/// Every text that the guest sees, by locale and key, and the locale that the guest has chosen.
class LocalesManager : public QObject {
    Q_OBJECT

public:
    static LocalesManager &shared();

    /// The stored choice, else "ru_RU". The default is not stored, so the start can tell that nothing was chosen.
    QString current() const;
    void setCurrent(const QString &locale);

    /// Lays {locale: {key: text}} over the texts held so far.
    void addLocales(const QJsonObject &json);
    void clear();

    /// "" for an unknown key: there is no fallback to another locale.
    QString getValue(const QString &hash) const;
    QString getValueForLocale(const QString &hash, const QString &locale) const;
    /// The codes that the last merge added.
    QStringList locales() const { return m_locales; }
    /// Every code that the merged tables hold.
    QStringList heldLocales() const { return m_tables.keys(); }

signals:
    /// The texts or the current locale have changed.
    void changed();

private:
    LocalesManager() = default;

    // Tables are stacked as they come, newest first, so that opening a large menu copies none of its texts.
    QHash<QString, QList<QJsonObject>> m_tables;
    QStringList m_locales;
    mutable QString m_current;
};

/// The text of a key in the current locale; "" for an unknown key.
inline QString translate(const QString &key)
{
    return LocalesManager::shared().getValue(key);
}

/// For a name that may be a key or a plain text.
inline QString translateOrKeep(const QString &keyOrText)
{
    const QString text = translate(keyOrText);
    return text.isEmpty() ? keyOrText : text;
}
