#pragma once

#include "domain/place/MPoint.h"
#include "features/points/PointRows.h"
#include "ui/map/MapModel.h"
#include "ui/navigation/ListScreen.h"

#include <optional>

/// The choice of the pick-up point at start, in a list or on the map.
class DeliveryPointScreen : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(MapModel *map READ map CONSTANT)
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(DeliveryPointRow selection READ selection NOTIFY selectionChanged)

public:
    enum Tab { MapTab, ListTab };
    Q_ENUM(Tab)

    DeliveryPointScreen();

    MapModel *map() { return &m_map; }
    int tab() const { return m_tab; }
    /// The empty row while nothing is selected.
    DeliveryPointRow selection() const { return m_selected ? rowAt(*m_selected) : DeliveryPointRow(); }

    Q_INVOKABLE void showTab(int tab);
    Q_INVOKABLE void apply();

signals:
    void tabChanged();
    void selectionChanged();

protected:
    void initialize() override;
    void commitData() override;
    void perform(const CustomEvent &event) override;

private:
    DeliveryPointRow rowAt(int index) const;
    /// Loads the points while there are none, and fits the map to them.
    void updateMap();
    /// The rows, the markers and the panel as the selection has them.
    void showSelection();
    void preselect();
    void select(int index);
    /// Brings the selection into view: the map moves to it, or the list scrolls to it.
    void revealSelection();

    QList<MPoint> m_points;
    std::optional<int> m_selected;
    /// Until the delayed preselection has run, a refresh leaves the view where it is.
    bool m_isPreselected = false;
    /// The map has its first centre and scale; without points they stay as the guest moves them.
    bool m_hasInitialView = false;
    int m_tab = ListTab;
    MapModel m_map;
};
