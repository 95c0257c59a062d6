#pragma once

#include "ui/lists/RowModel.h"
#include "ui/map/MapCamera.h"
#include "ui/navigation/Tween.h"

#include <functional>

/// A pin on a map.
struct MapMarker {
    Q_GADGET
    QML_VALUE_TYPE(mapMarker)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(QPointF place MEMBER place)

public:
    static constexpr auto kType = "MapMarker";

    int id = 0;
    QString name;
    QString icon;
    bool isSelected = false;
    QPointF world;
    /// Where it stands in the view. The map keeps this up to date.
    QPointF place;

    bool operator==(const MapMarker &) const = default;
};

/// The state of one `TileMap`: the camera, which the presenter and the guest's gestures both move, and the markers.
class MapModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a presenter")
    Q_PROPERTY(RowModel *markersInView READ markersInView CONSTANT)

public:
    using ScaleRule = std::function<double(QSizeF view)>;

    MapModel();

    const MapCamera &camera() const { return m_camera; }
    void setViewSize(QSizeF size);

    void setMarkers(const QList<MapMarker> &markers);
    RowModel *markersInView() { return &m_markersInView; }

    /// Shows a world point at the scale that suits the view's size, and follows that size until the map is moved.
    void frame(QPointF centre, ScaleRule scaleFor);
    void jumpTo(QPointF centre, double scale);
    void moveTo(QPointF centre, double scale, Scheduler::Duration duration);

    /// Keeps what lies at this place of the view where it is.
    Q_INVOKABLE void zoomAt(QPointF place, double factor);
    /// A drag or a pinch takes hold of what lies at this place.
    Q_INVOKABLE void grab(QPointF place);
    /// `factor` and `degrees` count from the grab.
    Q_INVOKABLE void pull(QPointF place, double factor, double degrees);

signals:
    void moved();
    void markerTapped(int id);

private:
    void stopMoving();
    void advanceMove();
    void placeMarkers();

    MapCamera m_camera;
    ScaleRule m_framing;
    /// The camera at the start of the running move or gesture.
    MapCamera m_start;
    MapCamera m_goal;
    Tween m_progress;
    bool m_isMoving = false;
    QPointF m_grabbed;

    QList<MapMarker> m_markers;
    RowModel m_markersInView;
};
