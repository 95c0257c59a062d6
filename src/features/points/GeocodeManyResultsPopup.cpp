/*
 * Lists the geocoder's matches as rows and as map markers, both rebuilt from the one optional
 * m_selected. The constructor frames the map around all matches first, then fills both views with
 * nothing selected. A tapped row reports its index, which becomes the selection and leads to a
 * rebuild and a zoom. Both answers leave through finish with the same operation and the same
 * optional type.
 */
#include "features/points/GeocodeManyResultsPopup.h"

#include "core/LocalesManager.h"
#include "features/points/PointRows.h"
#include "ui/popups/Toast.h"

#include <cmath>

using namespace std::chrono_literals;

namespace {

constexpr auto kZoomDuration = 1s;
// Zoom level 16: single buildings.
constexpr double kMatchScale = 1.0 / 8;

QPointF worldOf(const GeocodeMatch &match)
{
    return Mercator::toWorld({match.lat, match.lng});
}

} // namespace

GeocodeManyResultsPopup::GeocodeManyResultsPopup(QList<GeocodeMatch> matches, QString mapUrl)
    : BasePopup(Screens::POPUP_GEOCODE_MANY_RESULTS, "Points/GeocodeManyResultsView", PopupStyle::dialog(24)),
      m_matches(std::move(matches)), m_mapUrl(std::move(mapUrl)),
      m_rows(VerticalLayoutBuilder().useVirtualLayout(false).build())
{
    connect(&m_rows, &RowModel::reported, this,
            [this](const CustomEvent &event) { list_changeHandler(event.item.value<GeocodeMatchRow>().index); });
    fitMap();
    commitData();
}

void GeocodeManyResultsPopup::keepTypedAddress()
{
    finish(Operations::APPLY, QVariant::fromValue(Answer()));
}

void GeocodeManyResultsPopup::apply()
{
    // Without a selection finish is not called, so the guest can still pick a match or keep the
    // typed address.
    if (m_selected)
        finish(Operations::APPLY, QVariant::fromValue(Answer(m_matches[*m_selected])));
    else
        Toast::showToast(translate("toast_popup_geocode_many_results_not_selected"));
}

int GeocodeManyResultsPopup::getBoundsZoomLevel(QSizeF box, QSizeF map)
{
    // A direction in which all matches lie on one line sets no limit.
    const auto level = [](double extent, double worldFraction) {
        // Adding 0.5 before the floor rounds to the nearest whole level. With 256-point tiles, a
        // map 512 points wide and a box 1/64 of the world wide give log2(2 * 64) = 7.
        return worldFraction > 0 ? int(std::floor(std::log2(extent / Mercator::kTileSize / worldFraction) + 0.5))
                                 : ZOOM_MAX;
    };
    const int fit = std::min({level(map.height(), box.height() / Mercator::kWorldSize),
                              level(map.width(), box.width() / Mercator::kWorldSize), ZOOM_MAX});
    // The result counts down from the deepest level: a fit of 7 returns 14, which fitMap turns
    // into the scale 2^-14.
    return ZOOM_MAX - fit;
}

void GeocodeManyResultsPopup::fitMap()
{
    // Without matches the mean below would divide by zero.
    if (m_matches.isEmpty())
        return;
    QList<QPointF> places;
    GeoPoint sum;
    for (const GeocodeMatch &match : std::as_const(m_matches)) {
        places.append(worldOf(match));
        sum.latitude += match.lat;
        sum.longitude += match.lng;
    }
    // The centre is the average of the coordinates, not the middle of the box: longitudes 10, 10
    // and 40 centre on 20, not 25.
    const QPointF mean = Mercator::toWorld({sum.latitude / places.size(), sum.longitude / places.size()});
    m_map.frame(mean, [box = Mercator::boundsOf(places).size()](QSizeF view) {
        return std::exp2(-getBoundsZoomLevel(box, view));
    });
}

void GeocodeManyResultsPopup::list_changeHandler(int index)
{
    // An empty m_selected equals no index, so the first tap passes; a second tap on the same row
    // does not start the zoom again.
    if (index == m_selected)
        return;
    m_selected = index;
    commitData();
}

void GeocodeManyResultsPopup::commitData()
{
    Rows rows;
    for (int index = 0; index < m_matches.size(); ++index) {
        const bool isSelected = index == m_selected;
        rows.append(
            GeocodeMatchRow{.address = m_matches[index].formattedAddress, .isSelected = isSelected, .index = index});
    }
    m_rows.setRows(rows);
    updateMarkers();
}

void GeocodeManyResultsPopup::updateMarkers()
{
    QList<MapMarker> markers;
    for (int index = 0; index < m_matches.size(); ++index) {
        const bool isSelected = index == m_selected;
        markers.append({
            .id = index,
            .icon = isSelected ? "google-mark-selected" : "google-mark",
            .isSelected = isSelected,
            .world = worldOf(m_matches[index]),
        });
    }
    m_map.setMarkers(markers);
    if (m_selected) {
        const QPointF match = worldOf(m_matches[*m_selected]);
        // The jump keeps the current scale, so the timed move that follows only has to zoom.
        m_map.jumpTo(match, m_map.camera().scale());
        m_map.moveTo(match, kMatchScale, kZoomDuration);
    }
}
