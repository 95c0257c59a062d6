#pragma once

#include <QHash>
#include <QJsonObject>

/// Finds JSON records by their "id". It only refers to the parsed document, so opening a menu of thousands of products
/// does not pay for reading the many that the guest never looks at.
class RecordIndex {
public:
    enum class IdZero { Skipped, Kept };
    explicit RecordIndex(IdZero idZero = IdZero::Skipped) : m_idZero(idZero) {}

    /// Adds the records of a list or record; of a repeated id the later one counts. One with id 0 (or none) is skipped
    /// unless the index keeps it.
    void add(const QJsonValue &records);
    void clear() { m_records.clear(); }

    bool contains(int id) const { return m_records.contains(id); }
    /// An empty record when there is none.
    QJsonObject find(int id) const { return m_records.value(id); }

private:
    IdZero m_idZero;
    QHash<int, QJsonObject> m_records;
};
