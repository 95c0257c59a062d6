/*
 * Draws a map tile as a PNG from arithmetic alone, with no stored map. mapTile checks the address
 * and hands a plain image to TilePainter, which paints layer by layer from the ground up to the
 * avenues. The layers walk the grid cells near the tile, chance settles what stands where, and
 * pixelOf bends the outlines and turns blocks into pixels. Nothing is kept between calls.
 */
#include "web/MapTiles.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>

// The town is a bent grid. Each of its features is a function of the grid position alone, which is why tiles and
// zoom levels agree. Lengths are in blocks; a block is about 75 m wide at the demo's latitude.

namespace {

constexpr int kTileSize = 256;
constexpr int kDeepestZoom = 22;
constexpr int kZoomOfOneBlockPerTile = 18;
constexpr int kQuickPngQuality = 80;

const QColor kLand(0xf1eee7);
const QColor kSuburb(0xeaecdf);
const QColor kWater(0xaed4ee);
const QColor kPark(0xcbe5bd);
const QColor kBuilding(0xe0dad0);
const QColor kStreet(0xffffff);
const QColor kStreetEdge(0xd9d3c7);
const QColor kAvenue(0xfde9a9);
const QColor kAvenueEdge(0xe6c878);

/// A fixed number in [0, 1) for each place and purpose.
double chance(int x, int y, int purpose)
{
    // The unsigned constants make negative coordinates wrap in a defined way. The remainder below
    // gives steps of 0.0001, from 0 to 0.9999.
    std::uint64_t bits = x * 0x9e3779b97f4a7c15ULL ^ y * 0xc2b2ae3d27d4eb4fULL ^ purpose * 0x165667b19e3779f9ULL;
    bits = (bits ^ bits >> 31) * 0xbf58476d1ce4e5b9ULL;
    return static_cast<double>((bits ^ bits >> 29) % 10000) / 10000;
}

class TilePainter {
public:
    // A block is 256 pixels wide at zoom 18 and 64 at zoom 16. The origin divides by m_scale, so
    // m_scale has to stay declared before m_origin.
    TilePainter(QImage &image, int zoom, int column, int row)
        : m_painter(&image), m_scale(std::ldexp(kTileSize, zoom - kZoomOfOneBlockPerTile)),
          m_origin(QPointF(column, row) * kTileSize / m_scale)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
    }

    /// Each layer has a cell size, and is left out once its cells would be too small to make out.
    void paint()
    {
        // Later layers cover earlier ones, so the order matters. The second number is the least
        // cell size in pixels: a 32-block suburb is 16 pixels wide at zoom 9 and drawn, but 8 at
        // zoom 8 and left out.
        forEachCell(32, 12, [this](int x, int y) { paintSuburb(x, y); });
        forEachCell(4, 8, [this](int x, int y) { paintPark(x, y); });
        forEachCell(1, 8, [this](int x, int y) { paintGarden(x, y); });
        forEachCell(1, 30, [this](int x, int y) { paintBuildings(x, y); });
        paintRoads(1, 14, std::max(0.11 * m_scale, 1.5), kStreet, kStreetEdge);
        paintRoads(4, 14, std::max(0.18 * m_scale, 1.8), kStreet, kStreetEdge);
        paintRoads(16, 28, std::max(0.24 * m_scale, 2.4), kAvenue, kAvenueEdge);
        paintRoads(256, 28, std::max(0.24 * m_scale, 2.4), kAvenue, kAvenueEdge);
    }

private:
    // pixelOf shifts a point by at most 2.2 + 0.4 + 0.25 = 2.85 blocks along each axis. A stronger
    // bend needs a larger value here, or cells that bend into the tile from outside would be
    // missed.
    static constexpr double kLargestBend = 3;

    QPointF pixelOf(double x, double y) const
    {
        const QPointF bent(x + 2.2 * std::sin(y / 9 + x / 31) + 0.4 * std::sin(y / 2.7) + 0.25 * std::sin(x * 1.3),
                           y + 2.2 * std::sin(x / 11 - y / 37) + 0.4 * std::sin(x / 3.1) + 0.25 * std::sin(y * 1.1));
        return (bent - m_origin) * m_scale;
    }

    template <typename Paint>
    void forEachCell(int size, double smallestPixels, Paint paintCell)
    {
        if (size * m_scale < smallestPixels)
            return;
        const double span = kTileSize / m_scale + 2 * kLargestBend;
        // Starts at a multiple of the cell size, so neighbouring tiles visit the same cells. With
        // origin 0 and size 32 that is -32, where truncation instead of floor would give 0.
        const auto first = [size](double origin) {
            return static_cast<int>(std::floor((origin - kLargestBend) / size)) * size;
        };
        for (int x = first(m_origin.x()); x < m_origin.x() + span; x += size) {
            for (int y = first(m_origin.y()); y < m_origin.y() + span; y += size)
                paintCell(x, y);
        }
    }

    /// The side of a cell, in steps short enough to follow the bend.
    QPolygonF side(double x, double y, double dx, double dy) const
    {
        // One of dx and dy has to be zero, so the sum gives the length. A step covers about 6
        // pixels, within a limit: a block side gets 2 steps at zoom 14 and 9 at zoom 18.
        const double length = std::abs(dx + dy);
        const int steps = std::clamp(static_cast<int>(length * m_scale / 6), 1, static_cast<int>(length * 8) + 1);
        QPolygonF points;
        for (int step = 0; step <= steps; ++step)
            points << pixelOf(x + dx * step / steps, y + dy * step / steps);
        return points;
    }

    void fill(double x, double y, double width, double height, const QColor &colour)
    {
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(colour);
        // Each side starts where the last one ended, so the four join into one outline.
        m_painter.drawPolygon(side(x, y, width, 0) + side(x + width, y, 0, height) +
                              side(x + width, y + height, -width, 0) + side(x, y + height, 0, -height));
    }

    // Clearing the two low bits leads to the corner of the 4-block cell, 5 to 4 and -1 to -4, so
    // all blocks of a park get one answer.
    static bool isInPark(int x, int y) { return chance(x & ~3, y & ~3, 4) < 0.095; }
    static bool isGarden(int x, int y) { return chance(x, y, 1) < 0.06; }

    void paintSuburb(int x, int y)
    {
        if (chance(x, y, 32) < 0.25)
            fill(x, y, 32, 32, kSuburb);
    }

    void paintPark(int x, int y)
    {
        if (!isInPark(x, y))
            return;
        fill(x, y, 4, 4, kPark);
        if (chance(x, y, 5) < 0.35)
            paintLake(x + 2, y + 2, 1.35);
    }

    void paintGarden(int x, int y)
    {
        // A garden inside a park would be painted over its lake.
        if (isGarden(x, y) && !isInPark(x, y))
            fill(x, y, 1, 1, kPark);
    }

    void paintLake(double x, double y, double radius)
    {
        QPolygonF shore;
        for (double angle = 0; angle < 2 * M_PI; angle += M_PI / 48) {
            // The waves add at most 22 percent, so a radius of 1.35 reaches 1.65 blocks and the
            // lake stays inside its park, whose sides are 2 blocks from the centre.
            const double reach = radius * (1 + 0.14 * std::sin(3 * angle + x) + 0.08 * std::sin(5 * angle + y));
            shore << pixelOf(x + reach * std::cos(angle), y + reach * std::sin(angle));
        }
        // Relies on the pen that fill has just set to NoPen in paintPark.
        m_painter.setBrush(kWater);
        m_painter.drawPolygon(shore);
    }

    void paintBuildings(int x, int y)
    {
        if (isInPark(x, y) || isGarden(x, y))
            return;
        // The lots are the corners of the block. A side stays under 0.33, so the left house ends
        // before 0.48 and the right one starts after 0.52; the outer 0.15 is left to the streets.
        for (int lot = 0; lot < 4; ++lot) {
            const double width = 0.2 + 0.13 * chance(x, y, 10 + lot);
            const double height = 0.2 + 0.13 * chance(x, y, 20 + lot);
            if (chance(x, y, 30 + lot) < 0.85)
                fill(x + (lot % 2 ? 0.85 - width : 0.15), y + (lot / 2 ? 0.85 - height : 0.15), width, height,
                     kBuilding);
        }
    }

    void paintRoads(int spacing, double smallestPixels, double width, const QColor &colour, const QColor &edge)
    {
        QList<QPolygonF> roads;
        forEachCell(spacing, smallestPixels, [&](int x, int y) {
            // Side streets stay out of the parks and do not all go through.
            const auto exists = [&](int way) { return spacing > 1 || (!isInPark(x, y) && chance(x, y, way) < 0.8); };
            // A cell adds only its top and left sides; the other two belong to its neighbours.
            if (exists(40))
                roads << side(x, y, spacing, 0);
            if (exists(41))
                roads << side(x, y, 0, spacing);
        });
        const QRectF reach = QRectF(0, 0, kTileSize, kTileSize).adjusted(-width - 2, -width - 2, width + 2, width + 2);
        // A straight road can have a box without height or width, which intersects nothing; the
        // extra pixel prevents that.
        roads.removeIf(
            [&](const QPolygonF &road) { return !road.boundingRect().adjusted(0, 0, 1, 1).intersects(reach); });

        // All edges go down before the first road colour, so no edge line cuts across a junction.
        for (const auto &[ink, thickness] : {std::pair(edge, width + 1.4), std::pair(colour, width)}) {
            m_painter.setPen(QPen(ink, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            for (const QPolygonF &road : roads)
                m_painter.drawPolyline(road);
        }
    }

    QPainter m_painter;
    /// Pixels per block.
    double m_scale;
    /// The tile's top left corner.
    QPointF m_origin;
};

} // namespace

HttpReply mapTile(int zoom, int column, int row)
{
    // The shift comes last because it needs a zoom that is in range. There are 1 << zoom tiles
    // each way, so zoom 3 has columns 0 to 7.
    if (zoom < 0 || zoom > kDeepestZoom || std::min(column, row) < 0 || std::max(column, row) >= 1 << zoom)
        return HttpReply::notFound();

    QImage image(kTileSize, kTileSize, QImage::Format_RGB32);
    image.fill(kLand);
    // The painter is a temporary that ends with this statement, so drawing is finished before the
    // image is saved.
    TilePainter(image, zoom, column, row).paint();

    QBuffer png;
    image.save(&png, "PNG", kQuickPngQuality);
    return {.contentType = "image/png", .body = png.data().toStdString()};
}
