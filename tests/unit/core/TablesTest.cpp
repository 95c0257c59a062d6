/*
 * Pins the texts that screen ids and operations are turned into. Each test walks a table of pairs
 * and compares the text for the constant with the expected literal, so a changed rule shows up as
 * a wrong row. Exact spelling and case matter in both tables.
 */
#include "core/Operations.h"
#include "core/Screens.h"
#include "support/TestSupport.h"

namespace {

TEST(Tables, ScreenIdsFollowTheirRuleAndItsExceptions)
{
    // The usual form is camel case plus "Screen", and a DRAWER or POPUP prefix moves to the end,
    // so DRAWER_SEARCH gives "searchDrawer". The rows from POPUP_START_NOTIFICATIONS on depart
    // from this.
    const std::pair<Screens::Id, const char *> cases[] = {
        {Screens::ABOUT_APP, "aboutAppScreen"},
        {Screens::LOGIN1, "login1Screen"},
        {Screens::BASE, "baseScreen"},
        {Screens::MAIN_LOYALTY_HISTORY, "mainLoyaltyHistoryScreen"},
        {Screens::PROFILE_INFO, "profileInfoScreen"},
        {Screens::DRAWER_SEARCH, "searchDrawer"},
        {Screens::POPUP_GEOCODE_MANY_RESULTS, "geocodeManyResultsPopup"},
        {Screens::POPUP_GEOCODE_NO_RESULTS, "geocodeNoResultsPopup"},
        {Screens::POPUP_START_NOTIFICATIONS, "startNotifications"},
        {Screens::POPUP_RATE_APP, "RateAppPopup"},
        {Screens::BUSY_LOADER, "busyloader"},
        {Screens::TOAST, "toast"},
        {Screens::SCREEN_TYPE_PAY, "screenTypePay"},
        {Screens::SCREEN_TYPE_LOYALTY, "screenTypeLoyalty"},
    };
    for (const auto &[id, text] : cases)
        EXPECT_EQ(Screens::text(id), text);
}

TEST(Tables, OperationTokensAreTheirNamesButForTheLowerCaseOnesAndTheNetworks)
{
    // Upper-case names pass unchanged; the others are lower or camel case, and the SOCIALS entries
    // keep just their last part.
    const std::pair<Operations::Operation, const char *> cases[] = {
        {Operations::APPLY, "APPLY"},
        {Operations::ORDER_AFTER_LOGIN, "ORDER_AFTER_LOGIN"},
        {Operations::PUSH_DATA_TO_SCREEN, "PUSH_DATA_TO_SCREEN"},
        {Operations::MENU, "menu"},
        {Operations::OPEN_CONFIDENCE_POLICY, "openConfidencePolicy"},
        {Operations::SAVE_SCREEN_STATE, "saveScreenState"},
        {Operations::CARD, "card"},
        {Operations::SOCIALS_FB, "FB"},
        {Operations::SOCIALS_OK, "OK"},
        {Operations::PERSONS, "persons"},
    };
    for (const auto &[operation, text] : cases)
        EXPECT_EQ(Operations::text(operation), text);
}

} // namespace
