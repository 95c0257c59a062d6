#include "ui/lists/RowModel.h"

#include <QHash>

namespace {

using Identity = std::pair<QString, QString>;

Identity identity(const Row &row)
{
    return {row.type, row.key};
}

QHash<Identity, int> census(const Rows &rows)
{
    QHash<Identity, int> counts;
    for (const Row &row : rows)
        ++counts[identity(row)];
    return counts;
}

} // namespace

Row Row::ofObject(QObject *object)
{
    Row row;
    row.key = QString::number(reinterpret_cast<quintptr>(object));
    row.record = QVariant::fromValue(object);
    return row;
}

const QVariant &Row::ready() const
{
    if (!record.isValid() && makeRecord)
        record = makeRecord();
    return record;
}

RowModel::RowModel(const ListLayout &layout, QObject *parent) : QAbstractListModel(parent), m_layout(layout) {}

void RowModel::setRows(const Rows &rows)
{
    m_pendingRows = rows;
    applyPending();
}

void RowModel::updateData()
{
    m_pendingRefresh = true;
    applyPending();
}

// The views that a change makes or destroys can reach code that changes the same rows again: a QML animation that
// starts in a new view makes Qt step every running animation at once, and a popup whose exit ends there leaves the
// popup layer. Such a change waits for the running one to end, since the walk of `merge` holds places in the rows.
// The rows asked for last stand for all that were asked for before them.
void RowModel::applyPending()
{
    if (std::exchange(m_changing, true))
        return;
    while (m_pendingRows || m_pendingRefresh) {
        if (m_pendingRows)
            replaceAll(*std::exchange(m_pendingRows, std::nullopt));
        else if (std::exchange(m_pendingRefresh, false))
            refreshShownRows();
    }
    m_changing = false;
}

void RowModel::replaceAll(const Rows &rows)
{
    const int countBefore = count();
    if (m_rows.isEmpty())
        insertRun(0, rows);
    else if (rows.isEmpty())
        removeRun(0, count());
    else
        merge(rows);
    if (count() != countBefore)
        emit countChanged();
}

QList<int> RowModel::shownRows()
{
    m_shownRows.clear();
    emit shownRowsWanted();
    return std::exchange(m_shownRows, {});
}

void RowModel::refreshShownRows()
{
    for (const int at : shownRows()) {
        // Rows asked for meanwhile have moved the places; the refresh follows them.
        if (m_pendingRows) {
            m_pendingRefresh = true;
            return;
        }
        if (at < 0 || at >= count() || !m_rows.at(at).update || !m_rows.at(at).record.isValid())
            continue;
        Row updated = m_rows.at(at);
        updated.record = updated.update(updated.record);
        replaceRow(at, updated);
    }
}

// Walks both lists from the top. Where they differ, an old row goes if there are more of its kind left than are still
// wanted; otherwise the new row comes in before it.
void RowModel::merge(const Rows &rows)
{
    QHash<Identity, int> left = census(m_rows);
    QHash<Identity, int> wanted = census(rows);
    for (int at = 0; at < rows.size(); ++at) {
        const Identity next = identity(rows[at]);

        int surplus = 0;
        for (; at + surplus < count(); ++surplus) {
            const Identity old = identity(m_rows.at(at + surplus));
            if (old == next || left[old] <= wanted[old])
                break;
            --left[old];
        }
        removeRun(at, surplus);

        if (at < count() && identity(m_rows.at(at)) == next) {
            replaceRow(at, rows[at]);
            --left[next];
        } else {
            insertRun(at, {rows[at]});
        }
        --wanted[next];
    }
    const int newCount = static_cast<int>(rows.size());
    removeRun(newCount, count() - newCount);
}

void RowModel::removeRun(int first, int length)
{
    if (length == 0)
        return;
    beginRemoveRows({}, first, first + length - 1);
    m_rows.remove(first, length);
    endRemoveRows();
}

void RowModel::insertRun(int first, const Rows &rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    std::ranges::copy(rows, m_rows.insert(m_rows.cbegin() + first, rows.size(), Row()));
    endInsertRows();
}

void RowModel::replaceRow(int at, const Row &row)
{
    // A deferred record that nobody has asked for is in no view, so there is nothing to compare or to announce.
    const QVariant shown = std::exchange(m_rows[at], row).record;
    if (shown.isValid() && shown != m_rows.at(at).ready())
        emit dataChanged(index(at), index(at), {RecordRole});
}

int RowModel::indexOfKey(const QString &key) const
{
    const auto found = std::ranges::find(m_rows, key, &Row::key);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

void RowModel::setLayout(const ListLayout &layout)
{
    if (std::exchange(m_layout, layout) != layout)
        emit layoutReplaced();
}

QPointF RowModel::scrollPosition()
{
    emit positionWanted();
    return m_position;
}

void RowModel::setScrollPosition(QPointF position)
{
    m_position = position;
    emit scrollWanted();
}

void RowModel::send(int index, int operation, const QVariant &value)
{
    // A row that has just left the list can still be under the finger.
    if (index < 0 || index >= count())
        return;
    emit reported({static_cast<Operations::Operation>(operation), Screens::NONE, m_rows.at(index).ready(), value});
}

int RowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const Row &row = m_rows[index.row()];
    if (role == TypeRole)
        return row.type;
    if (role != RecordRole)
        return {};
    // A view made for a row that comes back into the list shows its record as it is now, not as it was when it left.
    return row.update && row.record.isValid() ? row.update(row.record) : row.ready();
}

QHash<int, QByteArray> RowModel::roleNames() const
{
    return {{TypeRole, "type"}, {RecordRole, "record"}};
}
