#pragma once

#include "core/MImage.h"
#include "domain/catalogue/RecordIndex.h"

/// The pictures that the catalogue refers to by id.
class ImagesManager {
public:
    static ImagesManager &shared();

    void add(const QJsonValue &records) { m_images.add(records); }
    /// The account data lists the addresses apart from the sizes, by image id.
    void setSources(const QJsonValue &sources);
    void clear();

    /// The empty image when there is none.
    MImage getItem(int id) const;

private:
    RecordIndex m_images;
    QJsonObject m_sources;
};
