/*
 * Lets the guest choose a point in a list or on a map that share one selection. An index into
 * `m_points` is the common key of rows, markers and `m_selected`. `showSelection` rebuilds rows
 * and markers from it, and `revealSelection` then moves the visible tab to it. A second after the
 * start, the point of the current order is selected unless the guest was faster.
 */
#include "features/points/DeliveryPointScreen.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "features/points/PointChoice.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kPreselectionDelay = 1s;
constexpr auto kMoveDuration = 1s;
// Zoom level 14, to which a chosen point is brought: a point among its streets.
constexpr double kPointScale = 1.0 / 32;
constexpr double kFitShare = 0.8;

QPointF worldOf(const MPoint &point)
{
    return Mercator::toWorld({point.latitude, point.longitude});
}

} // namespace

DeliveryPointScreen::DeliveryPointScreen()
    : ListScreen(Screens::DELIVERY_POINT, "Points/DeliveryPointView", VerticalLayoutBuilder().build())
{
    // A tapped marker also brings its point into view; a tapped row, handled in `perform`, is in
    // sight already.
    connect(&m_map, &MapModel::markerTapped, this, [this](int index) {
        select(index);
        revealSelection();
    });
}

void DeliveryPointScreen::initialize()
{
    // Back leads to the choice of the restaurant.
    if (Place::ownersInfo().size() <= 1)
        setButtons({});
    Scheduler::after(kPreselectionDelay, this, [this] { preselect(); });
}

void DeliveryPointScreen::commitData()
{
    setTitleKey("screen_delivery_point_title");
    updateMap();
    showSelection();
    if (m_isPreselected)
        revealSelection();
}

void DeliveryPointScreen::showSelection()
{
    Rows list;
    QList<MapMarker> markers;
    for (int index = 0; index < m_points.size(); ++index) {
        const DeliveryPointRow row = rowAt(index);
        list.append(row);
        // A point without coordinates keeps its row but gets no marker. The id stays the index in
        // `m_points`: if only points 0 and 2 have coordinates, the markers carry 0 and 2.
        if (!m_points[index].hasCoordinates())
            continue;
        markers.append({
            .id = index,
            .name = row.name,
            .icon = row.isSelected ? "screen-delivery-point-map-mark-selected" : "screen-delivery-point-map-mark",
            .isSelected = row.isSelected,
            .world = worldOf(m_points[index]),
        });
    }
    rows()->setRows(list);
    m_map.setMarkers(markers);
    emit selectionChanged();
}

void DeliveryPointScreen::perform(const CustomEvent &event)
{
    select(event.item.value<DeliveryPointRow>().index);
}

void DeliveryPointScreen::showTab(int tab)
{
    m_tab = tab;
    emit tabChanged();
    refresh();
}

void DeliveryPointScreen::apply()
{
    if (!m_selected)
        return;
    // The choice is applied before the event goes out, so that the event's receiver comes after
    // it.
    PointChoice::apply(m_points[*m_selected]);
    send(Operations::APPLY);
}

DeliveryPointRow DeliveryPointScreen::rowAt(int index) const
{
    const MPoint &point = m_points[index];
    // The first test keeps two ids of 0 from passing as a match.
    const bool isChosen = point.id && point.id == CurrentOrder::point().id;
    return {
        .name = translate(point.name),
        .address = translate(point.address),
        .mark = isChosen ? translate("screen_delivery_point_comment_chosen") : QString(),
        .isSelected = index == m_selected,
        .index = index,
    };
}

void DeliveryPointScreen::updateMap()
{
    // Points once loaded are never replaced, which keeps the index in `m_selected` valid.
    if (!m_points.isEmpty())
        return;
    m_points = PointChoice::candidates();
    QList<QPointF> places;
    for (const MPoint &point : std::as_const(m_points)) {
        if (point.hasCoordinates())
            places.append(worldOf(point));
    }
    if (places.isEmpty()) {
        // `std::exchange` sets the flag and gives its old value, so the jump below happens only
        // once.
        if (std::exchange(m_hasInitialView, true))
            return;
        const auto centre = Config::getAppMapCenterPoint();
        // The configured centre has its latitude in y and its longitude in x.
        m_map.jumpTo(centre ? Mercator::toWorld({.latitude = centre->y(), .longitude = centre->x()})
                            : m_map.camera().centre(),
                     1);
        return;
    }
    // A box without extent fits at any scale, so the map shows it as closely as it can.
    const QRectF box = Mercator::boundsOf(places);
    // The scale depends on the view's size, so it is passed as a function, with its own copy of
    // the box. The share leaves a margin: a box that would fill 500 pixels takes up 400.
    m_map.frame(box.center(), [box](QSizeF view) { return kFitShare * MapCamera::scaleToFit(box.size(), view); });
}

void DeliveryPointScreen::preselect()
{
    m_isPreselected = true;
    const int id = CurrentOrder::point().id;
    const auto chosen = std::ranges::find(m_points, id, &MPoint::id);
    // A point that the guest picked during the delay is kept. An order without a point, or with
    // one that isn't offered here, selects nothing.
    if (!m_selected && id && chosen != m_points.end())
        m_selected = static_cast<int>(chosen - m_points.begin());
    showSelection();
    revealSelection();
}

void DeliveryPointScreen::select(int index)
{
    m_selected = index;
    // Before the screen is built the index is only stored; `commitData` shows it later.
    if (isBuilt())
        showSelection();
}

void DeliveryPointScreen::revealSelection()
{
    if (!m_selected)
        return;
    // On the map, a point without coordinates leaves the view where it is.
    if (m_tab == ListTab)
        rows()->scrollToRow(*m_selected);
    else if (const MPoint &point = m_points[*m_selected]; point.hasCoordinates())
        m_map.moveTo(worldOf(point), kPointScale, kMoveDuration);
}
