/*
 * Turns the tapped number of stars into one of two operations and finishes with it: 4 and 5 are
 * positive, 1 to 3 negative.
 */
#include "features/drawer/RateAppPopup.h"

namespace {

constexpr int kLeastPositiveRating = 4;

PopupStyle cardStyle()
{
    PopupStyle style = PopupStyle::dialog(24);
    style.closesOnOutsideTap = true;
    style.opacityBefore = 1;
    return style;
}

} // namespace

RateAppPopup::RateAppPopup() : BasePopup(Screens::POPUP_RATE_APP, "Drawer/RateAppView", cardStyle()) {}

void RateAppPopup::rate(int stars)
{
    // Stored and announced before `finish`, so the view can show the chosen stars.
    m_stars = stars;
    emit rated();
    finish(stars >= kLeastPositiveRating ? Operations::RATING_POSITIVE : Operations::RATING_NEGATIVE);
}
