/*
 * Looks a picture up by id, parsing its stored record anew at each call.
 */
#include "domain/catalogue/ImagesManager.h"

ImagesManager &ImagesManager::shared()
{
    static ImagesManager instance;
    return instance;
}

MImage ImagesManager::getItem(int id) const
{
    return MImage::fromJson(m_images.find(id));
}
