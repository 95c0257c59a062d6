/*
 * Draws the map in two stages: the polish step picks the tiles that the camera needs and starts
 * their downloads, and the paint step turns the loaded images into scene graph nodes. A move of
 * the map or a change of visibility asks for a polish, which in turn asks for a paint; a finished
 * download asks for a paint alone. The camera is copied while polishing, so painting uses the one
 * for which the tiles were picked.
 */
#include "ui/map/TileLayer.h"

#include "core/Config.h"
#include "transport/CacheManager.h"
#include "transport/PictureCache.h"

#include <QQuickWindow>
#include <QSGImageNode>

using namespace std::chrono_literals;

namespace {

constexpr auto kRetryDelay = 5s;

QString addressOf(TileId id)
{
    return Config::mapTileUrl()
        .replace("{z}", QString::number(id.level))
        .replace("{x}", QString::number(id.column))
        .replace("{y}", QString::number(id.row));
}

/// Keeps each tile's texture for as long as the tile is drawn.
class TilesNode : public QSGTransformNode {
public:
    void show(QQuickWindow *window, MapCamera camera, const QList<std::pair<TileId, QImage>> &tiles)
    {
        turn(camera);
        // Edges on whole pixels leave no seam between upright tiles; turned ones need to overlap a little.
        const double overlap = camera.rotation() == 0 ? 0 : 0.5;
        const double ratio = window->effectiveDevicePixelRatio();
        // The node's matrix already turns the whole picture, so the corners are worked out for an
        // upright camera.
        camera.setRotation(0);
        // Rounds in device pixels: at a ratio of 1.5, 10.4 becomes 15.6, then 16, and comes back
        // as about 10.67.
        const auto corner = [&](QPointF world) { return QPointF((camera.toView(world) * ratio).toPoint()) / ratio; };

        // This only detaches the nodes. Appending them again below makes the drawing order follow
        // the list.
        removeAllChildNodes();
        std::map<TileId, QSGImageNode *> before = std::exchange(m_nodes, {});
        for (const auto &[id, image] : tiles) {
            // Extracting takes a reused node out of the old map, so what remains there is no
            // longer drawn and can be deleted along with its texture.
            const auto kept = before.extract(id);
            QSGImageNode *node = kept ? kept.mapped() : makeNode(window, image);
            const QRectF rect(corner(id.area().topLeft()), corner(id.area().bottomRight()));
            node->setRect(rect.adjusted(-overlap, -overlap, overlap, overlap));
            appendChildNode(node);
            m_nodes.emplace(id, node);
        }
        for (const auto &[id, node] : before)
            delete node;
    }

private:
    static QSGImageNode *makeNode(QQuickWindow *window, const QImage &image)
    {
        QSGImageNode *node = window->createImageNode();
        node->setTexture(window->createTextureFromImage(image));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setSourceRect(image.rect());
        return node;
    }

    void turn(const MapCamera &camera)
    {
        const QPointF middle = camera.toView(camera.centre());
        QTransform turn;
        // The steps apply to a point from last to first: the middle goes to the origin, the turn
        // follows, then the way back.
        turn.translate(middle.x(), middle.y()).rotate(camera.rotation()).translate(-middle.x(), -middle.y());
        setMatrix(turn);
    }

    std::map<TileId, QSGImageNode *> m_nodes;
};

} // namespace

TileLayer::TileLayer(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void TileLayer::setMap(MapModel *map)
{
    if (m_map)
        m_map->disconnect(this);
    m_map = map;
    if (m_map) {
        connect(m_map, &MapModel::moved, this, &QQuickItem::polish);
        // A later resize reaches the map through geometryChange, but the present size has to be
        // handed over here.
        m_map->setViewSize(size());
    }
    emit mapChanged();
}

void TileLayer::geometryChange(const QRectF &now, const QRectF &before)
{
    QQuickItem::geometryChange(now, before);
    if (m_map)
        m_map->setViewSize(now.size());
}

void TileLayer::updatePolish()
{
    // Comes before the early return so that a cleared set of tiles is painted too.
    update();
    if (!m_map || !isVisible() || size().isEmpty()) {
        m_tiles.clear();
        return;
    }
    m_camera = m_map->camera();
    const QRectF area = m_camera.visibleArea();
    const int level = m_camera.level();
    std::erase_if(m_tiles, [&](const auto &entry) {
        const auto &[id, tile] = entry;
        // A loaded tile may be one level off, a pending one may not: at level 12, loaded tiles of
        // 11 and 13 stay, while unfinished ones are dropped.
        return !id.area().intersects(area) || std::abs(id.level - level) > (tile.image.isNull() ? 0 : 1);
    });
    for (const TileId id : TileId::covering(area, level)) {
        if (const auto [entry, isNew] = m_tiles.try_emplace(id); isNew)
            load(id, entry->second);
    }
}

void TileLayer::load(TileId id, Tile &tile)
{
    // The callbacks may hold a reference to the tile because a std::map does not move its entries
    // when others come or go.
    CacheManager::textureCache().load(addressOf(id), {}, &tile.context, [this, id, &tile](const QImage &image) {
        tile.image = image;
        if (image.isNull())
            Scheduler::after(kRetryDelay, &tile.context, [this, id, &tile] { load(id, tile); });
        else
            update();
    });
}

QSGNode *TileLayer::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    QList<std::pair<TileId, QImage>> tiles;
    for (const auto &[id, tile] : m_tiles) {
        if (!tile.image.isNull())
            tiles.append({id, tile.image});
    }
    // The stand-ins lie underneath.
    std::ranges::stable_partition(tiles, [this](const auto &tile) { return tile.first.level != m_camera.level(); });

    auto *node = old ? static_cast<TilesNode *>(old) : new TilesNode;
    node->show(window(), m_camera, tiles);
    return node;
}
