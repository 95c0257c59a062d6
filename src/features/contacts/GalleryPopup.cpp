/*
 * Sets up the gallery popup: a full-stage style with its dim set to 0.8, the pictures and the
 * first page.
 */
#include "features/contacts/GalleryPopup.h"

namespace {

PopupStyle darkenedStage()
{
    PopupStyle style = PopupStyle::fullStage();
    style.dim = 0.8;
    return style;
}

} // namespace

GalleryPopup::GalleryPopup(QStringList pictures, int page)
    : BasePopup(Screens::POPUP_GALLERY, "Contacts/GalleryView", darkenedStage()), m_pictures(std::move(pictures)),
      m_page(page)
{
}
