/*
 * Lets a guest who picks up the order choose a point by list or by map, and checks the choice in
 * CurrentOrder. The fixture sets its scenario before any launch, then choosePickUp starts the app
 * and answers its questions. Changes to owners and points have to be made before that, because the
 * app gets them at the start. The map tests read the camera of the active DeliveryPointScreen, so
 * that screen must be open when screen(), camera() or markerCount() is called.
 */
#include "core/Config.h"
#include "domain/order/CurrentOrder.h"
#include "features/points/DeliveryPointScreen.h"
#include "support/journey/Journey.h"
#include "support/journey/OrderForms.h"
#include "ui/navigation/BaseHandler.h"

#include <QJsonArray>
#include <QQuickWindow>
#include <QTest>

namespace {

const Target kMap = Target::ofType("TileMap");
const Target kMapTab = Target::key("screen_delivery_point_tab_map");
const Target kListTab = Target::key("screen_delivery_point_tab_list");
const Target kApply = Target::key("screen_delivery_point_button_apply");

class PointChooser : public Journey {
protected:
    PointChooser() { useScenario("delivery-at-start"); }

    void choosePickUp()
    {
        // Without notifications, nothing can open over the first question at the start.
        sandbox().patchNotifications({{"items", QJsonArray()}});
        launch({.owner = 0});
        tap(Target::key("delivery.pickup"));
        // With several owners the app also asks for the place; with one it does not, and a tap
        // would wait for something that never comes.
        if (!m_hasOneOwner)
            tap(Target::ofType("PlacesRenderer"));
    }

    void reachChooser()
    {
        choosePickUp();
        seeScreen(Screens::DELIVERY_POINT);
    }

    void keepOneOwner()
    {
        sandbox().keepOwners({Sandbox::kFirstOwnerId});
        m_hasOneOwner = true;
    }

    /// Keeps as many of the points 11, 12 and 13 as there are places, and moves them there.
    void placePoints(const QList<GeoPoint> &places)
    {
        const QJsonArray given = sandbox().accountData()["points"].toArray();
        QJsonArray points;
        for (const GeoPoint &place : places) {
            // The number of points taken so far is the index of the next one. Two places thus keep
            // points 11 and 12 with new coordinates, and an empty list keeps none.
            QJsonObject point = given[points.size()].toObject();
            point["latitude"] = place.latitude;
            point["longitude"] = place.longitude;
            points.append(point);
        }
        sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"points", points}});
    }

    static DeliveryPointScreen &screen() { return *BaseHandler::root().activeScreen<DeliveryPointScreen>(); }
    static const MapCamera &camera() { return screen().map()->camera(); }
    static int markerCount() { return screen().map()->markersInView()->count(); }
    static Target bakery() { return translate("point.bakery"); }

    void waitForMapAt(GeoPoint place)
    {
        // The centre is compared exactly, so this ends only once the camera has stopped at the
        // place and not while it is still moving.
        waitFor([&] { return camera().centre() == Mercator::toWorld(place) && camera().scale() == 1.0 / 32; },
                "the map to arrive");
    }

    bool m_hasOneOwner = false;
};

constexpr GeoPoint kBakery{59.4318, 24.7689};

} // namespace

TEST_F(PointChooser, ByListSetsThePointButNotTheCityAndIsOfferedAgainAtTheNextStart)
{
    inEarlierRun([this] {
        reachChooser();
        // Nothing is selected yet, so the tap must leave the guest on this screen.
        tap(kApply);
        waitForRest();
        seeScreen(Screens::DELIVERY_POINT);
        EXPECT_EQ(CurrentOrder::city().id, 0);
        // The second choice replaces the first, and the double tap after it must not act on the
        // screen that follows.
        tap(translate("point.late-bar"));
        tap(bakery());
        doubleTap(kApply);
        seeScreen(Screens::MAIN);
        EXPECT_EQ(CurrentOrder::point().id, 13);
        EXPECT_EQ(CurrentOrder::city().id, 0);
    });

    launch();
    tap(Target::key("delivery.pickup"));
    see(Target::key("screen_delivery_point_comment_chosen").near(translate("point.bakery")));
    // The mark in the list and the selection are separate: the selection may come later than the
    // comment, so it is waited for.
    waitFor([] { return screen().selection().isSelected; }, "the preselection");
    shot("points-list");
    // The map is opened only now, yet it has to go to the point that was preselected while the
    // list was showing.
    tap(kMapTab);
    waitForMapAt(kBakery);
    seeTiles();
    shot("points-map-chosen");
}

TEST_F(PointChooser, APointChosenAtStartStillNeedsACityForTheOrder)
{
    reachChooser();
    EXPECT_FALSE(sees("0 " + translate("metres_short"))) << "the app knows nowhere the guest is";
    tap(translate("point.old-town"));
    tap(kApply);
    seeScreen(Screens::MAIN);

    OrderForms form(*this);
    form.open(Config::delivery_type_self);
    form.fillContact();
    EXPECT_EQ(CurrentOrder::point().id, 11) << "an order without a city keeps its point";
    // The point alone is not enough for an order. The guest is asked for the city, and choosing
    // one clears the point, so point 11 has to be chosen again.
    form.confirm();
    seeToast(translate("TOAST_CITY_IS_NOT_SELECTED"));
    form.chooseCity(1);
    EXPECT_EQ(CurrentOrder::point().id, 0);
    form.choosePoint(11);
    form.confirm();
    tap(Target::key("SCREEN_CHECK_BUTTON_APPLY"));
    see(Target::key("ALERT_TITLE_orc_400"));
    EXPECT_EQ(sandbox().lastData("CreateOrder").value("deliveryDetails")["point"]["id"], 11);
}

TEST_F(PointChooser, ByMarkerAfterLookingAround)
{
    reachChooser();
    tap(kMapTab);
    seeTiles();
    EXPECT_EQ(markerCount(), 3);
    shot("points-map");

    // The scale at which the points fit is the measure for the steps below: a button halves or
    // doubles it.
    const double fit = camera().scale();
    tap(Target("Zoom out"));
    EXPECT_EQ(camera().scale(), fit / 2);
    tap(Target("Zoom in"));
    EXPECT_EQ(camera().scale(), fit);

    // A drag may start on a marker, and selects nothing.
    const QPointF from = scrollTo(bakery());
    drag(from, from + QPointF(-96, -48));
    // The marker follows the finger up to a tolerance of 30, since the first part of a drag may
    // only serve to recognise it.
    EXPECT_LT(QLineF(scrollTo(bakery()), from + QPointF(-96, -48)).length(), 30);
    EXPECT_FALSE(screen().selection().isSelected);

    // The wheel is turned with the pointer on the bakery. That spot must stay under the pointer,
    // within one pixel, while the scale doubles.
    const QPointF tip = see(kMap)->mapToScene(camera().toView(Mercator::toWorld(kBakery)));
    turnWheel(tip, -2);
    EXPECT_EQ(camera().scale(), fit * 2);
    EXPECT_LT(QLineF(see(kMap)->mapToScene(camera().toView(Mercator::toWorld(kBakery))), tip).length(), 1);

    tap(bakery());
    see(translate("point.bakery.address"));
    waitForMapAt(kBakery);
    tap(kApply);
    seeScreen(Screens::MAIN);
    EXPECT_EQ(CurrentOrder::point().id, 13);
}

TEST_F(PointChooser, EachPinchZoomsAndTurnsFromWhereTheLastOneEnded)
{
    reachChooser();
    tap(kMapTab);
    const QPointF middle = scrollTo(kMap);
    // The touch device is made once and kept for the whole process.
    static QPointingDevice *const screen = QTest::createTouchDevice();
    for (int round = 0; round < 2; ++round) {
        // This is a copy, as the camera itself changes during the pinch. The second round
        // therefore measures from where the first one ended.
        const MapCamera before = camera();
        const auto finger = [&](int step, int side) {
            // The fingers lie on opposite sides of the middle. From step 0 to 15 their distance
            // from it grows from 40 to 40 + 4 x 15 = 100 and they turn by 30 degrees, so the full
            // way would zoom by 2.5.
            return (middle + side * QLineF::fromPolar(40 + 4 * step, -2 * step).p2()).toPoint();
        };
        // Both fingers go into one event, which is sent when the temporary sequence ends with the
        // statement.
        QTest::touchEvent(window(), screen).press(0, finger(0, 1)).press(1, finger(0, -1));
        for (int step = 1; step <= 15; ++step) {
            QTest::touchEvent(window(), screen).move(0, finger(step, 1)).move(1, finger(step, -1));
            // Qt merges the moves between two frames.
            waitForFrame();
        }
        QTest::touchEvent(window(), screen).release(0, finger(15, 1)).release(1, finger(15, -1));

        // The first few points of the way only tell a pinch from a tap.
        EXPECT_NEAR(camera().scale() / before.scale(), 2.1, 0.45);
        // The bounds allow 18 to 32 degrees, which leaves room for the part of the 30 that is lost
        // before the pinch is recognised.
        EXPECT_NEAR(camera().rotation() - before.rotation(), 25, 7);
    }
    seeTiles();
    shot("points-map-turned");
}

TEST_F(PointChooser, WorksWithoutTilesAndGetsThemOnceTheyAreBack)
{
    // All tile requests fail until clearFaults, but the markers and the camera have to work
    // without them.
    sandbox().failNext(Sandbox::kTile, Fault::status().always());
    reachChooser();
    tap(kMapTab);
    waitForRequests(Sandbox::kTile);
    tap(bakery());
    waitForMapAt(kBakery);
    shot("points-map-no-tiles");

    // Twelve more requests show that the map keeps asking for tiles after failures. Once the fault
    // is gone they arrive without any action of the guest, and no toast has told of the trouble.
    waitForRequests(Sandbox::kTile, sandbox().count(Sandbox::kTile) + 12);
    sandbox().clearFaults();
    seeTiles();
    EXPECT_TRUE(toasts().isEmpty());
}

TEST_F(PointChooser, BackAsksForTheDeliveryTypeAgain)
{
    reachChooser();
    pressBack();
    seeScreen(Screens::DELIVERY);
}

TEST_F(PointChooser, APointWithoutCoordinatesIsOnlyListed)
{
    keepOneOwner();
    // Points 11 and 12 share one spot, and 13, the bakery, gets a latitude of 0, which counts as
    // having no coordinates. It can still be chosen in the list and ordered from.
    placePoints({kBakery, kBakery, {0, 24.7}});
    reachChooser();
    EXPECT_FALSE(screen().hasBack());
    tap(bakery());
    tap(kMapTab);
    // The address of the chosen point shows on the map tab too, although the point has no marker
    // there.
    see(translate("point.bakery.address"));
    // The map stays where the two points at one spot show as closely as it can.
    seeTiles();
    EXPECT_EQ(camera().centre(), Mercator::toWorld(kBakery));
    EXPECT_EQ(camera().scale(), MapCamera::kMaximumScale);
    EXPECT_EQ(markerCount(), 2);
    tap(kListTab);
    tap(kApply);
    seeScreen(Screens::MAIN);
    EXPECT_EQ(CurrentOrder::point().id, 13);
}

TEST_F(PointChooser, WithNoCoordinatesAtAllTheMapKeepsItsFirstScale)
{
    placePoints({{}, {}});
    reachChooser();
    tap(kMapTab);
    seeTiles();
    // With no place to fit, the camera is left as it was made, and the map still draws its tiles.
    EXPECT_EQ(camera().scale(), 1);
    EXPECT_EQ(markerCount(), 0);
    shot("points-map-unplaced");
}

TEST_F(PointChooser, TheOnlyPointIsTakenWithoutItsCity)
{
    placePoints({kBakery});
    choosePickUp();
    // With a single point there is nothing to choose, so the chooser is passed over and the point
    // is set at once. Its city stays unset.
    seeScreen(Screens::MAIN);
    EXPECT_EQ(CurrentOrder::point().id, 11);
    EXPECT_EQ(CurrentOrder::city().id, 0);
}

// The empty chooser's back asks for the delivery type again, where the other type goes on.
TEST_F(PointChooser, NoPointsAreNoDeadEnd)
{
    placePoints({});
    reachChooser();
    // The list is empty, so back is the way out, and the courier must then lead on to the menu.
    pressBack();
    tap(Target::key("delivery.courier"));
    seeScreen(Screens::MAIN);
}

// With pick-up alone, back would bring the same empty chooser again, so the menu opens in its place.
TEST_F(PointChooser, NoPointsAndNothingElseToChooseOpenTheMenu)
{
    placePoints({});
    keepOneOwner();
    // Only pick-up is left as a delivery type and only one owner as a place. The app has no
    // question to ask, so this test launches directly and does not use choosePickUp, which would
    // tap a button for the type.
    sandbox().patchHolder(jsonOf(R"({"settings": {"deliveries": [{"id": 2, "name": "delivery.pickup"}]}})"));
    sandbox().patchNotifications({{"items", QJsonArray()}});
    launch({.owner = 0});
    seeScreen(Screens::MAIN);
}
