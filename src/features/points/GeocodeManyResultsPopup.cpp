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
// The map opens this much wider than the level that just fits, which leaves room for the pins and their surroundings.
constexpr int kSpareLevels = 2;

bool isLocated(const GeocodeMatch &match)
{
    return match.lat != 0 || match.lng != 0;
}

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
            [this](const CustomEvent &event) { select(event.item.value<GeocodeMatchRow>().index); });
    fitMap();
    commitData();
}

void GeocodeManyResultsPopup::keepTypedAddress()
{
    finish(Operations::APPLY, QVariant::fromValue(Answer()));
}

void GeocodeManyResultsPopup::apply()
{
    if (m_selected)
        finish(Operations::APPLY, QVariant::fromValue(Answer(m_matches[*m_selected])));
    else
        Toast::showToast(translate("toast_popup_geocode_many_results_not_selected"));
}

void GeocodeManyResultsPopup::fitMap()
{
    QList<QPointF> places;
    GeoPoint sum;
    for (const GeocodeMatch &match : std::as_const(m_matches)) {
        if (!isLocated(match))
            continue;
        places.append(worldOf(match));
        sum.latitude += match.lat;
        sum.longitude += match.lng;
    }
    if (places.isEmpty())
        return;

    const QPointF mean = Mercator::toWorld({sum.latitude / places.size(), sum.longitude / places.size()});
    m_map.frame(mean, [box = Mercator::boundsOf(places).size()](QSizeF view) {
        return std::exp2(std::floor(std::log2(MapCamera::scaleToFit(box, view)) + 0.5) - kSpareLevels);
    });
}

void GeocodeManyResultsPopup::select(int index)
{
    m_selected = index;
    commitData();
    if (const GeocodeMatch &match = m_matches[index]; isLocated(match)) {
        m_map.jumpTo(worldOf(match), m_map.camera().scale());
        m_map.moveTo(worldOf(match), kMatchScale, kZoomDuration);
    }
}

void GeocodeManyResultsPopup::commitData()
{
    Rows rows;
    QList<MapMarker> markers;
    for (int index = 0; index < m_matches.size(); ++index) {
        const GeocodeMatch &match = m_matches[index];
        const bool isSelected = index == m_selected;
        rows.append(GeocodeMatchRow{.address = match.formattedAddress, .isSelected = isSelected, .index = index});
        if (isLocated(match)) {
            markers.append({
                .id = index,
                .icon = isSelected ? "google-mark-selected" : "google-mark",
                .isSelected = isSelected,
                .world = worldOf(match),
            });
        }
    }
    m_rows.setRows(rows);
    m_map.setMarkers(markers);
}
