#pragma once

#include "domain/account/GeocodeMatch.h"
#include "ui/map/MapModel.h"
#include "ui/popups/BasePopup.h"

#include <optional>

/// Asks which of the geocoder's matches is the guest's address. It answers "APPLY" with a
/// `std::optional<GeocodeMatch>`, which is empty when the guest keeps the address as typed.
class GeocodeManyResultsPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the popup layer")
    Q_PROPERTY(MapModel *map READ map CONSTANT)
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    using Answer = std::optional<GeocodeMatch>;

    /// `mapUrl` is the geocoder's own map of the matches, kept as it came.
    explicit GeocodeManyResultsPopup(QList<GeocodeMatch> matches, QString mapUrl = {});

    QString mapUrl() const { return m_mapUrl; }

    MapModel *map() { return &m_map; }
    RowModel *rows() { return &m_rows; }

    Q_INVOKABLE void keepTypedAddress();
    Q_INVOKABLE void apply();

    /// The deepest zoom level that the fit may reach, in a pyramid of 256-point tiles.
    static constexpr int ZOOM_MAX = 21;
    /// How many levels below `ZOOM_MAX` a box of world points just fits a map of that size.
    static int getBoundsZoomLevel(QSizeF box, QSizeF map);

private:
    void fitMap();
    void list_changeHandler(int index);
    void commitData();
    /// Draws the markers and, with a match selected, takes the map to it.
    void updateMarkers();

    QList<GeocodeMatch> m_matches;
    QString m_mapUrl;
    std::optional<int> m_selected;
    RowModel m_rows;
    MapModel m_map;
};
