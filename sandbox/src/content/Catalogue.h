#pragma once

#include "support/Json.h"

#include <string>

/// One owner's account data, with the lookups that pricing needs. What it does not hold is null.
class Catalogue {
public:
    Catalogue(int ownerId, Json data) : m_ownerId(ownerId), m_data(std::move(data)) {}

    int ownerId() const { return m_ownerId; }
    const Json &data() const { return m_data; }

    const Json &product(int id) const;
    const Json &modifiersOf(int productId) const;
    const Json &city(int id) const;
    const Json &street(int id) const;
    const Json &point(int id) const;
    bool hasStreetsIn(int cityId) const;

    /// Whether the present can be had for bonus points.
    bool sellsPresent(int productId) const;

    /// Whether a gift step at or below this basket offers the present.
    bool givesPresent(int productId, Cents basket) const;

    std::string pictureUrl(int imageId) const;

    /// The translated "name" of a product, city or street.
    std::string nameOf(const Json &record, const std::string &locale) const;

private:
    int m_ownerId;
    Json m_data;
};
