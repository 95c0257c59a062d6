#pragma once

#include "ui/map/MapModel.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <map>

/// Draws the tiles that a map's camera sees. Those of the neighbouring levels stand in while the right ones load, and
/// one that cannot be had leaves a gap and is asked for again later.
class TileLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MapModel *map READ map WRITE setMap NOTIFY mapChanged)

public:
    explicit TileLayer(QQuickItem *parent = nullptr);

    MapModel *map() const { return m_map; }
    void setMap(MapModel *map);

signals:
    void mapChanged();

protected:
    void geometryChange(const QRectF &now, const QRectF &before) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    struct Tile {
        QImage image;
        /// Dropping the tile withdraws its download and its retry.
        QObject context;
    };

    void load(TileId id, Tile &tile);

    QPointer<MapModel> m_map;
    MapCamera m_camera;
    std::map<TileId, Tile> m_tiles;
};
