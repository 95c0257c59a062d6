#include "support/journey/Journey.h"

#include "core/Config.h"

#include <QJsonArray>
#include <QQuickItem>

namespace {

const Target kThumbnail = Target::ofType("MainAboutGalleryItemRenderer");
// A tap on a page closes the gallery.
const Target kPage = Target::key("dialog_button_close");

Target linkIcon(const QString &name)
{
    return Target::key("NAVIGATION_DRAWER_BLOCK_CONTACTS_" + name);
}

class Contacts : public Journey {
protected:
    void openTab()
    {
        startAtHome();
        tap(Target::key("SCREEN_MAIN_TAB_TITLE_ABOUT"));
        waitForRest();
    }

    /// "" when the tap opens nothing.
    QString linkOpenedBy(const Target &target)
    {
        const qsizetype before = openedLinks().size();
        tap(target);
        return QString::fromLatin1(openedLinks().value(before).toEncoded());
    }

    void seePage(int page)
    {
        const QQuickItem *pager = see(Target::ofType("GalleryView"));
        waitFor([=] { return pager->property("position") == page && pager->property("page") == page; }, "the page");
    }
};

} // namespace

TEST_F(Contacts, APointShowsItsLinksHoursAndInformation)
{
    useDevice("android");
    openTab();
    see(Target::key("worktime24/7"));
    shot("contacts");

    const std::pair<Target, QString> links[] = {
        {Target::key("point.old-town.address"),
         "https://" + Config::webMapsHost() + "/maps/search/?api=1&query=59.4372,24.7453"},
        {"+7 (555) 010-01-11", "tel:+75550100111"},
        {linkIcon("SITE"), "https://harwick.example"},
        {linkIcon("EMAIL"), "mailto:hello@harwick.example"},
        {linkIcon("VK"), "https://vk.example/harwick"},
        {linkIcon("INSTAGRAM"), "https://instagram.example/harwick"},
        {linkIcon("FB"), "https://fb.example/harwick"},
        {linkIcon("OK"), "https://ok.example/harwick"},
    };
    for (const auto &[target, link] : links)
        EXPECT_EQ(linkOpenedBy(target), link);

    tap(Target::key("info.children"));
    seeNo(Target::key("info.children.text"));
    see(Target::key("info.parking.text"));
    scrollTo("08:00 - 19:00\n09:00 - 16:00\n" + translate("worktime_closed"));
    see(translate("worktime_monday") + '-' + translate("worktime_thursday") + '\n' + translate("worktime_friday") +
        ',' + translate("worktime_saturday") + '\n' + translate("worktime_sunday"));
    shot("contacts-hours");
    tap(Target::key("info.children"));
    see(Target::key("info.children.text"));
}

TEST_F(Contacts, TheGalleryOpensOnTheTappedPhotoAndCloses)
{
    openTab();
    tap(kThumbnail.nth(2));
    seePage(2);
    shot("gallery");
    const QPointF middle(200, 300);
    drag(middle + QPointF(120, 0), middle - QPointF(150, 0));
    seePage(3);
    pressBack();
    seeNo(Target::ofType("GalleryView"));

    tap(kThumbnail);
    seePage(0);
    tap(kPage);
    seeNo(Target::ofType("GalleryView"));
    seeScreen(Screens::MAIN);
}

TEST_F(Contacts, CraftedDataOpensNothingElseAndZeroIsAPlaceOnTheMap)
{
    useDevice("ios");
    const QJsonObject closed{{"isWorking", false}};
    const QJsonArray points{
        QJsonObject{{"id", 1},
                    {"address", "crafted"},
                    {"latitude", "59.5"},
                    {"longitude", -0.00001},
                    {"site", "file:///etc/passwd"},
                    {"email", "a@b.example?attach=/etc/passwd"},
                    {"worktime", QJsonArray{closed, closed, closed, closed, closed, closed, closed}}},
        QJsonObject{{"id", 2}, {"address", "point.bakery.address"}, {"worktime", QJsonArray{closed}}},
        QJsonObject{{"id", 3}, {"address", "equator"}, {"latitude", 0}, {"longitude", "0.0"}},
    };
    const QJsonObject texts{{"crafted", "Fish & chips #1+"}, {"equator", "Null Island"}};
    sandbox().patchAccountData(Sandbox::kFirstOwnerId,
                               {{"points", points}, {"translates", QJsonObject{{"en_US", texts}, {"ru_RU", texts}}}});
    openTab();
    see(Target::key("worktime_closed"));
    shot("contacts-closed");

    EXPECT_EQ(linkOpenedBy(Target::key("crafted")),
              "https://" + Config::iosMapsHost() + "/?q=Fish%20%26%20chips%20%231%2B&sll=59.5,-0.00001&z=17&t=s");
    EXPECT_EQ(linkOpenedBy(Target::key("point.bakery.address")), "");
    EXPECT_EQ(linkOpenedBy(Target("Null Island")),
              "https://" + Config::iosMapsHost() + "/?q=Null%20Island&sll=0,0.0&z=17&t=s");
    EXPECT_EQ(linkOpenedBy(linkIcon("SITE")), "");
    linkOpenedBy(linkIcon("EMAIL"));
    EXPECT_TRUE(std::ranges::none_of(openedLinks().mid(2), &QUrl::hasQuery));
}
