/*
 * Checks the map's arithmetic: places to tiles, the visible area to a list of tiles, and points
 * between map and view.
 */
#include "ui/map/MapCamera.h"

#include <gtest/gtest.h>

#include <QLineF>

TEST(Map, PlacesFallOnTheTilesThatServersUse)
{
    const std::pair<GeoPoint, TileId> cases[] = {
        {{51.5074, -0.1278}, {10, 511, 340}},
        {{-33.8688, 151.2093}, {12, 3768, 2457}},
        {{90, -500}, {3, 0, 0}},
    };
    // One world unit touches a single tile. For longitude -0.1278 at level 10, 179.8722 / 360 *
    // 1024 = 511.6 gives column 511. The pole, infinitely far in Mercator, must still land in the
    // top row.
    for (const auto &[place, tile] : cases)
        EXPECT_EQ(TileId::covering({Mercator::toWorld(place), QSizeF(1, 1)}, tile.level), QList{tile});
}

TEST(Map, AViewLargerThanTheWorldAsksOnlyForTilesThatExist)
{
    MapCamera camera;
    camera.setSize({3000, 2000});
    camera.setScale(0);
    camera.setCentre({-1e12, 1e12});
    EXPECT_EQ(camera.level(), 2);
    const QList<TileId> tiles = TileId::covering(camera.visibleArea(), camera.level());
    // Level 2 has 4 x 4 tiles, however far the centre and scale were set out of range.
    ASSERT_EQ(tiles.size(), 16);
    EXPECT_EQ(tiles.first(), (TileId{2, 0, 0}));
    EXPECT_EQ(tiles.last(), (TileId{2, 3, 3}));
}

TEST(Map, APinnedPointStaysUnderTheFingerOnATurnedMap)
{
    MapCamera camera;
    camera.setSize({300, 100});
    camera.setScale(1.0 / 32);
    camera.setRotation(90);
    const QPointF world = Mercator::toWorld({59.4, 24.7});
    camera.pin(world, {40, 70});

    EXPECT_LT(QLineF(camera.toView(world), {40, 70}).length(), 1e-6);
    // East is now down.
    EXPECT_LT(QLineF(camera.toView(world + QPointF(320, 0)), {40, 80}).length(), 1e-6);
    EXPECT_EQ(camera.visibleArea().size().toSize(), QSize(100, 300) * 32);
}

TEST(Map, TheTighterDirectionLimitsTheFit)
{
    EXPECT_EQ(MapCamera::scaleToFit({1200, 200}, {300, 100}), 0.25);
    // A side of 0 sets no limit, so the height decides: 100 / 800. With both at 0 the scale is
    // infinite.
    EXPECT_EQ(MapCamera::scaleToFit({0, 800}, {300, 100}), 0.125);
    EXPECT_EQ(MapCamera::scaleToFit({0, 0}, {300, 100}), qInf());
}
