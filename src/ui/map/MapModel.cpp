/*
 * Moves a map's camera by jumps, glides and gestures, and keeps the markers in view in step with
 * it. Camera changes end in `moved`, which is connected to `placeMarkers`. A new move first calls
 * `stopMoving`, which ends a running glide and drops the framing rule.
 */
#include "ui/map/MapModel.h"

#include <cmath>

namespace {
// A marker whose centre is this far outside the view may still reach into it.
constexpr double kMarkerReach = 64;
} // namespace

MapModel::MapModel()
{
    connect(&m_progress, &Tween::changed, this, &MapModel::advanceMove);
    connect(this, &MapModel::moved, this, &MapModel::placeMarkers);
    connect(&m_markersInView, &RowModel::reported, this,
            [this](const CustomEvent &event) { emit markerTapped(event.item.value<MapMarker>().id); });
}

void MapModel::setViewSize(QSizeF size)
{
    m_camera.setSize(size);
    // The rule is kept, so each resize applies it again until another move drops it; an empty size
    // leaves it waiting.
    if (m_framing && !size.isEmpty())
        m_camera.setScale(m_framing(size));
    emit moved();
}

void MapModel::setMarkers(const QList<MapMarker> &markers)
{
    m_markers = markers;
    placeMarkers();
}

void MapModel::frame(QPointF centre, ScaleRule scaleFor)
{
    stopMoving();
    // Stored after `stopMoving`, which would clear it.
    m_framing = std::move(scaleFor);
    m_camera.setCentre(centre);
    setViewSize(m_camera.size());
}

void MapModel::jumpTo(QPointF centre, double scale)
{
    stopMoving();
    m_camera.setCentre(centre);
    m_camera.setScale(scale);
    emit moved();
}

void MapModel::moveTo(QPointF centre, double scale, Scheduler::Duration duration)
{
    stopMoving();
    m_start = m_camera;
    m_goal.setCentre(centre);
    m_goal.setScale(scale);
    m_isMoving = true;
    m_progress.moveTo(1, duration);
}

void MapModel::zoomAt(QPointF place, double factor)
{
    grab(place);
    pull(place, factor, 0);
}

void MapModel::grab(QPointF place)
{
    stopMoving();
    m_start = m_camera;
    m_grabbed = m_camera.toWorld(place);
}

void MapModel::pull(QPointF place, double factor, double degrees)
{
    stopMoving();
    // Factor and degrees count from the `grab`, not from the last call: 2 and then 3 give three
    // times the grabbed scale, within the limits.
    m_camera.setScale(m_start.scale() * factor);
    m_camera.setRotation(m_start.rotation() + degrees);
    // Comes last, since `pin` works with the new scale and rotation.
    m_camera.pin(m_grabbed, place);
    emit moved();
}

void MapModel::stopMoving()
{
    m_framing = {};
    // Cleared before the tween jumps, so `advanceMove` ignores a change it may report.
    m_isMoving = false;
    m_progress.jumpTo(0);
}

// The goal glides straight to the middle of the view, so a deep zoom never throws it out of sight on the way.
void MapModel::advanceMove()
{
    if (!m_isMoving)
        return;
    const double left = 1 - m_progress.value();
    m_camera.setScale(m_goal.scale() * std::pow(m_start.scale() / m_goal.scale(), left));
    // The distance in view points shrinks evenly. From scale 1/4 to 1, starting 100 world pixels
    // away, halfway has scale 1/2 and 12.5 points left, which is 25 world pixels.
    const QPointF offset = (m_start.centre() - m_goal.centre()) * m_start.scale() * left;
    m_camera.setCentre(m_goal.centre() + offset / m_camera.scale());
    emit moved();
}

void MapModel::placeMarkers()
{
    const QRectF reach = QRectF({}, m_camera.size()).adjusted(-kMarkerReach, -kMarkerReach, kMarkerReach, kMarkerReach);
    Rows rows;
    for (MapMarker marker : std::as_const(m_markers)) {
        marker.place = m_camera.toView(marker.world);
        // The id as key lets a marker keep its row while others come and go.
        if (reach.contains(marker.place))
            rows.append({marker, QString::number(marker.id)});
    }
    m_markersInView.setRows(rows);
}
