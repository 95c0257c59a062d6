/*
 * Translates information blocks into rows that fold, each with its own key and the renderer asked
 * for.
 */
#include "features/tiles/InfoBlocks.h"

#include "core/LocalesManager.h"

Rows InfoBlocks::rows(const QList<MInfo> &blocks, int group, const QString &renderer)
{
    Rows rows;
    for (const MInfo &block : blocks) {
        // The size before appending is the block's position: the second block of group 1 gets
        // "info-1-1".
        const QString key = QString("info-%1-%2").arg(group).arg(rows.size());
        Row row(InfoRow{translate(block.title), translate(block.text)}, key);
        row.type = renderer;
        rows.append(row);
    }
    return rows;
}
