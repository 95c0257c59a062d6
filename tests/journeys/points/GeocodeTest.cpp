/*
 * Confirms a courier address and checks which location goes into the CreateCheck request. The
 * fixture opens the form, confirmHouse sends an address, and the house number decides how many
 * matches the sandbox finds: one for 12, none for 777 and three for 100. With several matches a
 * popup asks the guest, while "custom" stands for the address as it was typed. checkedLocation
 * comes last, since it waits for the request.
 */
#include "core/Config.h"
#include "features/points/GeocodeManyResultsPopup.h"
#include "support/journey/Journey.h"
#include "support/journey/OrderForms.h"
#include "ui/popups/PopupLayer.h"

#include <QJsonArray>

namespace {

const Target kTitle = Target::key("popup_geocode_many_results_title");
const Target kChoose = Target::key("popup_geocode_many_results_button_apply");
const Target kNotListed = Target::key("popup_geocode_many_results_button_no");

class Geocode : public Journey {
protected:
    Geocode()
    {
        startAtHome();
        m_forms.open(Config::delivery_type_courier);
    }

    void confirmHouse(const QString &house)
    {
        m_forms.fillCourier(house);
        m_forms.confirm();
    }

    QJsonValue checkedLocation()
    {
        waitForRequests("CreateCheck");
        waitForReplies();
        // Exactly one check per test may have been sent by now. This also catches a request from
        // an earlier step that should have sent none, or a second one from a double tap.
        EXPECT_EQ(sandbox().count("CreateCheck"), 1);
        return sandbox().lastData("CreateCheck").value("deliveryDetails")["location"];
    }

    // The popup has to be open already, because first() needs a list that is not empty.
    static MapModel &map() { return *PopupLayer::opened<GeocodeManyResultsPopup>().first()->map(); }

    OrderForms m_forms{*this};
};

QJsonObject matchAt(const QString &address, double lat, double lng)
{
    // The extra field means nothing to the app, so it shows whether a chosen match is sent back
    // whole.
    return {{"formatted_address", address}, {"location", QJsonObject{{"lat", lat}, {"lng", lng}}}, {"extra", 7}};
}

} // namespace

TEST_F(Geocode, OneMatchIsTakenWithoutAsking)
{
    confirmHouse("12");
    EXPECT_TRUE(checkedLocation()["formatted_address"].toString().contains(" 12, "));
}

TEST_F(Geocode, NoMatchSendsTheAddressAsTyped)
{
    confirmHouse("777");
    EXPECT_EQ(checkedLocation(), "custom");
}

TEST_F(Geocode, ATransportFaultStaysOnTheFormAndARefusalGoesOnAsTyped)
{
    // A failed transport says nothing about the address, so the guest may try again from the form.
    // No check is sent.
    sandbox().failNext("Geocode", Fault::status());
    confirmHouse("12");
    seeToast(translate("TOAST_FAULT_ERROR"));
    seeScreen(Screens::ORDER_COURIER);

    // The refusal carries a match all the same, and it must not be used: the code decides, not the
    // items.
    sandbox().failNext("Geocode", Fault::reply("ps301", {{"items", QJsonArray{matchAt("Stray", 59, 24)}}}));
    m_forms.confirm();
    EXPECT_EQ(checkedLocation(), "custom");
}

TEST_F(Geocode, OfSeveralMatchesTheGuestChoosesOne)
{
    confirmHouse("100");
    see(kTitle);
    waitForRest();
    EXPECT_EQ(map().markersInView()->count(), 3);
    seeTiles();
    shot("geocode-matches");
    // Nothing is selected yet, so the button only brings a hint and the popup stays open.
    tap(kChoose);
    seeToast(translate("toast_popup_geocode_many_results_not_selected"));

    tap(Target::containing(" 100b, "));
    // The second tap replaces the first choice, and the map moves in on the match chosen last.
    tap(Target::containing(" 100a, "));
    waitFor([] { return map().camera().scale() == 1.0 / 8; }, "the map to zoom in");
    shot("geocode-match-selected");
    EXPECT_EQ(sandbox().count("CreateCheck"), 0);
    // Selecting sent nothing, and the two quick taps may lead to one check only, which
    // checkedLocation counts.
    doubleTap(kChoose);
    EXPECT_TRUE(checkedLocation()["formatted_address"].toString().contains(" 100a, "));
}

TEST_F(Geocode, BackAsksForNothingAndNotListedKeepsTheTypedAddress)
{
    confirmHouse("100");
    // A selected match must not count when the guest leaves by back or says that the address is
    // not listed.
    tap(Target::containing(" 100a, "));
    pressBack();
    seeNo(kTitle);
    seeScreen(Screens::ORDER_COURIER);

    m_forms.confirm();
    tap(Target::containing(" 100a, "));
    tap(kNotListed);
    EXPECT_EQ(checkedLocation(), "custom");
}

TEST_F(Geocode, ALongListOfMatchesAtOnePlaceScrollsAndTheChoiceGoesUnchanged)
{
    // One very long address and twenty short ones make 21 matches, all at one place. The list is
    // then too long to show at once, and the map has no extent to fit.
    QJsonArray matches{matchAt(QString("Somewhere in the block, ").repeated(6), 59.43, 24.75)};
    for (int number = 1; number <= 20; ++number)
        matches.append(matchAt(QString("Block %1").arg(number), 59.43, 24.75));
    sandbox().failNext("Geocode", Fault::reply("ps300", {{"items", matches}, {"map", "https://maps.example/1.png"}}));
    confirmHouse("12");
    see(kTitle);
    waitForRest();
    EXPECT_EQ(PopupLayer::opened<GeocodeManyResultsPopup>().first()->mapUrl(), "https://maps.example/1.png");
    EXPECT_EQ(map().camera().level(), 19);
    // Markers at the same place are still counted one by one.
    EXPECT_EQ(map().markersInView()->count(), 21);
    shot("geocode-many-matches");

    tap("Block 20");
    tap(kChoose);
    // The whole object is compared, with its extra field, and not just the address.
    EXPECT_EQ(checkedLocation(), matches.last());
}
