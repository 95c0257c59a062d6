#include "features/tiles/InfoBlocks.h"

#include "core/LocalesManager.h"

Rows InfoBlocks::rows(const QList<MInfo> &blocks, int group, const QString &renderer)
{
    Rows rows;
    for (const MInfo &block : blocks) {
        const QString key = QString("info-%1-%2").arg(group).arg(rows.size());
        Row row(InfoRow{translate(block.title), translate(block.text), true, key}, key);
        row.type = renderer;
        rows.append(row);
    }
    return rows;
}

void InfoBlocks::toggle(RowModel &list, const InfoRow &row)
{
    const int at = list.indexOfKey(row.key);
    if (at < 0)
        return;
    Rows rows = list.rows();
    InfoRow toggled = rows[at].ready().value<InfoRow>();
    toggled.isOpen = !toggled.isOpen;
    rows[at].record = QVariant::fromValue(toggled);
    list.setRows(rows);
}
