#include "domain/catalogue/ImagesManager.h"

#include "core/Json.h"

ImagesManager &ImagesManager::shared()
{
    static ImagesManager instance;
    return instance;
}

void ImagesManager::setSources(const QJsonValue &sources)
{
    m_sources = Json::record(sources);
}

void ImagesManager::clear()
{
    m_images.clear();
    m_sources = {};
}

MImage ImagesManager::getItem(int id) const
{
    MImage image = MImage::fromJson(m_images.find(id));
    if (image.id != 0)
        image.source = Json::text(m_sources[QString::number(id)]);
    return image;
}
