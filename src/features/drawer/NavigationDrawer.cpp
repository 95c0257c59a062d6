/*
 * Fills the rows and the header once, in the constructor, from the state at that moment. A tap
 * travels from the row model's `reported` signal to `finish`, which gets the operation stored in
 * the row and the row itself.
 */
#include "features/drawer/NavigationDrawer.h"

#include "core/LocalesManager.h"
#include "core/StringFormatter.h"
#include "domain/account/AuthManager.h"
#include "domain/account/LoyaltyManager.h"
#include "domain/account/User.h"
#include "features/drawer/DrawerRows.h"
#include "features/drawer/NavigationDrawerDp.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/theme/Sizes.h"

namespace {

constexpr double kUncoveredWidth = 72;
constexpr Scheduler::Duration kSlide{400};

// The opacity is 1 before and after, so the slide alone brings the drawer in and out.
PopupStyle leftDrawerStyle()
{
    return {.placement = AnchorLayoutDataBuilder(0, kUncoveredWidth, 0, 0).build(),
            .closesOnOutsideTap = true,
            .liesUnder = true,
            .dim = 0,
            .slidesFrom = PopupStyle::Edge::Left,
            .slidesOut = true,
            .opacityBefore = 1,
            .opacityAfter = 1,
            .entrance = kSlide,
            .exit = kSlide};
}

} // namespace

NavigationDrawer::NavigationDrawer()
    : BasePopup(Screens::DRAWER_NAVIGATION, "Drawer/NavigationDrawerView", leftDrawerStyle()),
      m_rows(VerticalLayoutBuilder().setPaddingBottom(Sizes::bottom()).build())
{
    m_rows.setRows(NavigationDrawerDp::rows(BaseHandler::root().activeScreenId()));
    connect(&m_rows, &RowModel::reported, this,
            [this](const CustomEvent &event) { finish(event.item.value<DrawerEntryRow>().operation, event.item); });
    if (AuthManager::shared().isAuthed())
        fillHeader();
}

// Must run within the constructor, because the header properties are CONSTANT and QML would not
// notice a later change.
void NavigationDrawer::fillHeader()
{
    m_name = User::client().name;
    m_phone = StringFormatter::getPlusPhoneNumber(AuthManager::shared().auth().login);
    // With a total of 0 the line stays empty.
    if (const int total = LoyaltyManager::shared().total(); total > 0)
        m_bonuses = translate("NAVIGATION_DRAWER_HEADER_LOYALTY") + QString::number(total);
}
