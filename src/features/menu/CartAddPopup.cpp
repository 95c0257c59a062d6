/*
 * Shows a short-lived banner that slides in from the top, 10 below the header and at three
 * quarters of the width.
 */
#include "features/menu/CartAddPopup.h"

#include "core/LocalesManager.h"
#include "ui/popups/PopupLayer.h"
#include "ui/theme/Sizes.h"

namespace {

constexpr Scheduler::Duration kLifetime{2000};

PopupStyle bannerStyle()
{
    return {.placement = {.top = Sizes::header() + 10.0, .horizontalCenter = 0, .percentWidth = 75},
            .isModal = false,
            .slidesFrom = PopupStyle::Edge::Top,
            .opacityBefore = 1};
}

} // namespace

CartAddPopup::CartAddPopup(const QString &productName)
    : BasePopup(Screens::NONE, "Menu/CartAddView", bannerStyle()), m_text(translate(productName))
{
    // Without this, products added in quick succession would stack their banners at the same place
    // for up to two seconds.
    for (CartAddPopup *earlier : PopupLayer::opened<CartAddPopup>())
        earlier->hide();
    Scheduler::after(kLifetime, this, [this] { hide(); });
}
