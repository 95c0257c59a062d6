#pragma once

#include "core/MImage.h"
#include "domain/catalogue/RecordIndex.h"

/// The pictures that the catalogue refers to by id.
class ImagesManager {
public:
    static ImagesManager &shared();

    /// Each record holds its "source", which `DataManager` writes in from the addresses of the account data.
    void add(const QJsonValue &records) { m_images.add(records); }
    void clear() { m_images.clear(); }

    /// The empty image when there is none.
    MImage getItem(int id) const;

private:
    RecordIndex m_images{RecordIndex::IdZero::Kept};
};
