#pragma once

#include "domain/catalogue/MCity.h"

#include <QList>

#include <optional>

/// The owner's cities and streets. A lookup that finds nothing gives the empty record, whose id is 0.
class AddressManager {
public:
    static AddressManager &shared();

    void setCities(const QJsonValue &list);
    void setStreets(const QJsonValue &list);
    /// The streets stay.
    void clear() { m_cities.clear(); }

    // Lists to choose from: the names are translated and in alphabetical order.
    QList<MCity> getCities() const;
    QList<MCity> getCitiesByIds(const QList<int> &ids) const;
    QList<MStreet> getStreetsInCity(int cityId) const;

    int citiesCount() const { return static_cast<int>(m_cities.size()); }
    MCity getCityById(int id) const;
    MCity getCityByIndex(int index) const { return m_cities.value(index); }
    /// By its translated name in any locale.
    MCity getCityByName(const QString &name) const;

    MStreet getStreetById(int id) const;
    /// By its translated name in any locale.
    MStreet getStreetByName(const QString &name, int cityId) const;
    bool isEnabledStreets() const { return !m_streets.isEmpty(); }
    /// False when the guest types the street instead of choosing it.
    bool isEnabledStreetsInCity(int cityId) const;

    /// The flat address of a geocoder match: "country", "region", "city", "code", "street", "number", "name",
    /// "address", "placeId", "lat", "lng" and "id", as far as the match has them.
    static std::optional<QJsonObject> getAddressFromGeocode(const QJsonValue &match);

private:
    QList<MCity> m_cities;
    QList<MStreet> m_streets;
};
