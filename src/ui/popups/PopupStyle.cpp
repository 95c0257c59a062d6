/*
 * Builds three stock styles in which a field left unnamed keeps its default from the header.
 */
#include "ui/popups/PopupStyle.h"

namespace {
constexpr double kFree = AnchorLayoutData::kFree;
}

PopupStyle PopupStyle::dialog(double margin)
{
    // The anchors run top, right, bottom, left, then the centre offsets: dialog(24) on a stage 360
    // wide gives a card 312 wide.
    return {.placement = AnchorLayoutDataBuilder(kFree, margin, kFree, margin, kFree, 0).build()};
}

PopupStyle PopupStyle::sheet()
{
    return {.placement = AnchorLayoutDataBuilder(kFree, 0, 0, 0).build(),
            .closesOnOutsideTap = true,
            .slidesFrom = Edge::Bottom,
            .slidesOut = true,
            .opacityAfter = 0.7};
}

PopupStyle PopupStyle::fullStage()
{
    return {.placement = AnchorLayoutDataBuilder(0, 0, 0, 0).build(), .dim = 0};
}
