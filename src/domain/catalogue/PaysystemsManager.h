#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

/// A way to pay: cash unless it says otherwise.
struct MPaysystem {
    int id = 1;
    QString name;

    static MPaysystem fromJson(const QJsonObject &record);
    QJsonObject toJson() const;

    bool operator==(const MPaysystem &) const = default;
};

/// A list of pay systems, reduced to cash and online card payment. A check keeps its own list.
class PaysystemsManager {
public:
    static PaysystemsManager &shared();

    /// An entry is a record or a bare id.
    void setItems(const QJsonValue &list);
    void clear();

    const QList<MPaysystem> &items() const { return m_items; }
    const QHash<int, MPaysystem> &itemsObject() const { return m_index; }
    MPaysystem getItem(int id) const { return m_index.value(id); }
    static QString getDefaultName(int id);

private:
    QList<MPaysystem> m_items;
    QHash<int, MPaysystem> m_index;
};
