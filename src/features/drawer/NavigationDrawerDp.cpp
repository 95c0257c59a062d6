/*
 * Builds the drawer's rows as blocks joined in a fixed order: account, navigation, contacts, about
 * and information. Each block works out its own entries from the settings, the sign-in state and
 * the place, and all but the about block can come out empty and then add nothing. An entry carries
 * the operation that its tap reports, so no handler is attached here. The result is a snapshot: a
 * later change of the login or the order shows only when the rows are built again.
 */
#include "features/drawer/NavigationDrawerDp.h"

#include "core/Config.h"
#include "core/LocalesManager.h"
#include "domain/account/AuthManager.h"
#include "domain/catalogue/DataManager.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "features/drawer/DrawerRows.h"
#include "features/drawer/NavigationDrawer.h"
#include "features/start/OwnerChoice.h"

namespace {

using enum Operations::Operation;

Row heading(const QString &titleKey)
{
    return DrawerTitleRow{translate(titleKey)};
}

// Translates the title but takes `text` as it is, so a caller with a key for the second line
// translates it first, as the delivery entry does.
Row entry(Operations::Operation operation, const QString &titleKey, const QString &icon, const QString &text = {})
{
    return DrawerEntryRow{.title = translate(titleKey), .text = text, .icon = icon, .operation = operation};
}

Rows accountBlock()
{
    // Without sign-in the heading goes too, not just the entry.
    if (!SettingsManager::shared().isEnabledAuth)
        return {};
    const QString icon = "navigation-drawer-profile";
    return {heading("NAVIGATION_DRAWER_BLOCK_CABINET_TITLE"),
            AuthManager::shared().isAuthed()
                ? entry(PROFILE, "NAVIGATION_DRAWER_BLOCK_CABINET_BUTTON_PROFILE_INFO", icon)
                : entry(LOGIN, "NAVIGATION_DRAWER_BLOCK_CABINET_BUTTON_AUTH", icon)};
}

Rows navigationBlock(Screens::Id screen)
{
    const bool atStart = Place::deliveryAtStart();
    const bool showDeliveryChoice = atStart && NavigationDrawer::showDeliveryChoice();
    // At start, the owner entry needs both the delivery choice to have been shown and more than
    // one candidate. Otherwise the number of owners alone decides: two owners give the entry, one
    // does not.
    const bool showOwnerChoice =
        atStart ? showDeliveryChoice && OwnerChoice::candidates().size() > 1 : Place::ownersInfo().size() > 1;
    // Only the heading depends on `screen`: outside the start mode, CHECK gets the entries below
    // without it.
    const bool hasTitle = atStart ? showDeliveryChoice
                                  : screen != Screens::CHECK &&
                                        (Place::ownersInfo().size() > 1 || AddressManager::shared().citiesCount() > 1);

    Rows rows;
    if (hasTitle)
        rows.append(heading("NAVIGATION_DRAWER_BLOCK_NAVIGATION_TITLE"));
    if (showDeliveryChoice) {
        // The order's delivery id may match no type; the entry then keeps its title and has an
        // empty second line.
        const std::optional<MDelivery> delivery = Place::getDelivery(CurrentOrder::deliveryId());
        rows.append(entry(DELIVERY, "navigation_drawer_block_navigation_button_delivery", "navigation-drawer-delivery",
                          delivery ? translate(delivery->name) : QString()));
    }
    if (showOwnerChoice) {
        rows.append(entry(CITY, Place::setting_drawer_navigation_multiaccount_type, "navigation-drawer-address",
                          Place::ownerInfo().name));
    }
    // Stands apart from the conditions above, so the language can be changed even before the
    // delivery choice has been shown.
    if (Place::languages().size() > 1)
        rows.append(entry(LOCALE, "NAVIGATION_DRAWER_BLOCK_NAVIGATION_BUTTON_LOCALE", "navigation-drawer-locale"));
    return rows;
}

Rows contactsBlock()
{
    const MAbout &about = DataManager::shared().about();
    // Every row is built before its address is looked at. The address serves only as the filter
    // and is not stored in the row, so a tap reports the operation without it.
    const std::pair<QString, Row> contacts[] = {
        {about.site, entry(SITE, "NAVIGATION_DRAWER_BLOCK_CONTACTS_SITE", "navigation-drawer-site")},
        {about.phone, entry(CALL, "NAVIGATION_DRAWER_BLOCK_CONTACTS_CALL", "navigation-drawer-phone")},
        {about.email, entry(EMAIL, "NAVIGATION_DRAWER_BLOCK_CONTACTS_EMAIL", "navigation-drawer-email")},
        {about.vk, entry(SOCIALS_VK, "NAVIGATION_DRAWER_BLOCK_CONTACTS_VK", "navigation-drawer-vk")},
        {about.fb, entry(SOCIALS_FB, "NAVIGATION_DRAWER_BLOCK_CONTACTS_FB", "about-fb")},
        {about.instagram,
         entry(SOCIALS_INSTAGRAM, "NAVIGATION_DRAWER_BLOCK_CONTACTS_INSTAGRAM", "navigation-drawer-instagram")},
        {about.ok, entry(SOCIALS_OK, "NAVIGATION_DRAWER_BLOCK_CONTACTS_OK", "about-ok")},
    };
    Rows rows;
    for (const auto &[address, row] : contacts) {
        if (!address.isEmpty())
            rows.append(row);
    }
    // Must come before the heading is added, since the list would never be empty afterwards. It
    // also ties the franchise entry to the presence of at least one contact.
    if (rows.isEmpty())
        return {};
    rows.prepend(heading("NAVIGATION_DRAWER_BLOCK_CONTACTS_TITLE"));
    if (!Place::franchises().isEmpty())
        rows.append(entry(FRANCHISE, "NAVIGATION_DRAWER_BLOCK_CONTACTS_FRANCHISE", "navigation-drawer-franchise"));
    return rows;
}

Rows aboutBlock()
{
    const QString icon = "navigation-drawer-info";
    Rows rows{heading("NAVIGATION_DRAWER_BLOCK_ABOUT_TITLE"),
              entry(APP, "NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_APP", icon),
              entry(OPEN_CONFIDENCE_POLICY, "navigation_drawer_block_confidence_title", icon)};
    // These entries go between the policy and the feedback: the block has five rows without them
    // and eight with them, heading included.
    if (SettingsManager::shared().isEnabledPayInfo) {
        rows.append({entry(PAY, "NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_PAY", icon),
                     entry(RETURN, "NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_RETURN", icon),
                     entry(CONFIDENCE, "NAVIGATION_DRAWER_BLOCK_ABOUT_BUTTON_CONFIDENCE", icon)});
    }
    rows.append({entry(FEEDBACK, "navigation_drawer_block_feedback_title", icon),
                 entry(RATING, "navigation_drawer_block_rateapp_title", icon)});
    return rows;
}

Rows informationBlock()
{
    const QList<MDrawerEntry> pages = Place::drawerInfo();
    if (pages.isEmpty())
        return {};
    Rows rows{heading("navigation_drawer_block_info_title")};
    // The index counts the skipped pages too, because it has to point into `Place::drawerInfo`. If
    // page 0 is of another type and page 1 is a link, the first entry gets index 1.
    for (int index = 0; index < pages.size(); ++index) {
        const MDrawerEntry &page = pages.at(index);
        if (page.type != Config::DRAWER_TYPE_LINK)
            continue;
        rows.append(DrawerEntryRow{.title = translate(page.title),
                                   .picture = ImagesManager::shared().getItem(page.rc_preview).source,
                                   .operation = OPEN,
                                   .index = index,
                                   .source = page.source});
    }
    return rows;
}

} // namespace

Rows NavigationDrawerDp::rows(Screens::Id screen)
{
    return accountBlock() + navigationBlock(screen) + contactsBlock() + aboutBlock() + informationBlock();
}
