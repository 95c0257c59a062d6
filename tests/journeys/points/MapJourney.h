#pragma once

#include "support/journey/Journey.h"

#include <QQuickItem>
#include <QQuickWindow>

/// A journey that looks at a map.
class MapJourney : public Journey {
protected:
    static inline const Target kMap = Target::ofType("TileMap");

    /// Until no bare ground shows in the map, which has another colour than any tile.
    void seeTiles()
    {
        const QQuickItem *map = see(kMap);
        const QRect area = map->mapRectToScene(map->boundingRect()).toRect();
        const auto isCovered = [&] {
            const QImage picture = window()->grabWindow().scaled(window()->size());
            int bare = 0;
            for (int y = area.top(); y < area.bottom(); y += 8) {
                for (int x = area.left(); x < area.right(); x += 8) {
                    const QColor colour = picture.pixelColor(x, y);
                    bare += std::abs(colour.red() - 238) <= 1 && std::abs(colour.blue() - 238) <= 1;
                }
            }
            return bare < 10;
        };
        waitFor(isCovered, "the tiles");
    }
};
