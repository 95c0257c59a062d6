#include "features/tiles/InfoBlocks.h"

#include "core/LocalesManager.h"

Rows InfoBlocks::rows(const QList<MInfo> &blocks, int group) const
{
    Rows rows;
    for (const MInfo &block : blocks) {
        const QString key = QString("info-%1-%2").arg(group).arg(rows.size());
        rows.append({InfoRow{translate(block.title), translate(block.text), !m_folded.contains(key), key}, key});
    }
    return rows;
}

void InfoBlocks::toggle(const InfoRow &row)
{
    if (!m_folded.remove(row.key))
        m_folded.insert(row.key);
}
