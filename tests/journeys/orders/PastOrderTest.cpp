#include "support/journey/MenuJourney.h"
#include "support/journey/SideDrawer.h"

#include "core/Json.h"
#include "domain/account/User.h"
#include "domain/cart/CartManager.h"
#include "features/orders/OrderReviewPopup.h"
#include "features/orders/ReviewPhoto.h"
#include "platform/CameraExtension.h"

#include <QDir>

class PastOrder : public MenuJourney {
protected:
    void startAtHistory()
    {
        startSignedIn();
        SideDrawer::choose(*this, "NAVIGATION_DRAWER_BLOCK_CABINET_BUTTON_PROFILE_INFO");
        tap(Target::key("SCREEN_PROFILE_TITLE_ORDERS"));
    }

    void openOrder(int id)
    {
        tap('#' + QString::number(id));
        seeScreen(Screens::ORDER_DETAILS);
    }

    void openReview() { tap(Target::key("POPUP_ORDER_REVIEW_TITLE")); }
    /// Presses the middle of a line's stars and lets go at `share` of their width, which may lie beyond them.
    void slideStars(int line, double share)
    {
        const Target stars = Target::ofType("RatingBar").nth(line);
        const QPointF from = scrollTo(stars);
        // Looked up only after the scroll, so that the scene position is the one on view. With a
        // width of 100, a share of 1.15 ends 15 beyond the right edge.
        const QQuickItem *bar = see(stars);
        drag(from, bar->mapToScene({bar->width() * share, bar->height() / 2}));
    }
    void addPhoto() { tap(Target::key("popup_order_review_button_add")); }
    void sendReview(const QString &resultCode)
    {
        // The double tap checks that one review is sent, as the tests that count requests would
        // see a second.
        doubleTap(Target::key("POPUP_ORDER_REVIEW_BUTTON_OK"));
        see(Target::key("ALERT_TEXT_" + resultCode));
        tap(Target::key("ALERT_BUTTON_DESTROY"));
    }
};

TEST_F(PastOrder, IsRepeatedIntoAnEmptyCartAndAsksBeforeReplacingAFilledOne)
{
    const Target repeat = Target::key("SCREEN_ORDER_DETAILS_BUTTON_REPEAT");
    startAtHistory();
    openOrder(5004);
    shot("order-details");
    tap(repeat);
    seeScreen(Screens::CART);
    EXPECT_EQ(cart().price(), 35);

    // One more of 501 takes the cart from 35 to 46.5, so it can be told apart from the past
    // order's own content.
    cart().changeAmount(CartManager::shared().getItem(501).value(), 1);
    pressBack();
    tap(repeat);
    shot("order-repeat-alert");
    // Declining keeps the changed cart at 46.5, whereas continuing below replaces it and returns
    // to 35.
    tap(Target::key("ALERT_BUTTON_DESTROY"));
    EXPECT_EQ(cart().price(), 46.5);

    tap(repeat);
    tap(Target::key("ALERT_BUTTON_CONTINUE"));
    seeScreen(Screens::CART);
    EXPECT_EQ(cart().price(), 35);

    // Another alert's close forgets the past order; continuing still empties and opens the cart.
    pressBack();
    tap(repeat);
    User::setOrderForRepeat(std::nullopt);
    tap(Target::key("ALERT_BUTTON_CONTINUE"));
    seeScreen(Screens::CART);
    EXPECT_EQ(CartManager::shared().amount(), 0);
}

TEST_F(PastOrder, WithModifiersOrAPriceOnRequestCannotBeRepeatedAndAnEmptyReplyOpensAnEmptyPage)
{
    // Order 5004 contains 501, so putting that product on request is enough to rule out its
    // repetition.
    patchMenu("elements", 501, {{"isComplicated", 1}, {"price", 0}});
    startAtHistory();
    // The same empty list comes with three codes: ors_800 opens an empty page, ors_801 shows a
    // toast, and ors_802 does neither. After each the guest is back at the history.
    for (const char *code : {"ors_800", "ors_802", "ors_801"}) {
        const QStringList toastsBefore = toasts();
        sandbox().failNext("GetOrdersById", Fault::reply(code, {{"items", QJsonArray()}}));
        tap("#5002");
        waitForReplies();
        // Wrapping one side in a QString compares the text; two plain char pointers would be
        // compared by address.
        if (code == QString("ors_801"))
            seeToast(translate("TOAST_ors_801"));
        else
            EXPECT_EQ(toasts(), toastsBefore) << code;
        if (code == QString("ors_800")) {
            seeScreen(Screens::ORDER_DETAILS);
            shot("order-details-empty");
            pressBack();
        }
        seeScreen(Screens::PROFILE);
    }

    for (const int id : {5002, 5004}) {
        openOrder(id);
        EXPECT_FALSE(sees(Target::key("SCREEN_ORDER_DETAILS_BUTTON_REPEAT"))) << id;
        pressBack();
        seeScreen(Screens::PROFILE);
    }
}

TEST_F(PastOrder, OfTheOwnersOrderingSystemCanBeRepeatedWhicheverWayItsNameIsWritten)
{
    sandbox().patchAccountData(Sandbox::kFirstOwnerId, {{"syncSystem", 0}});
    startAtHistory();
    // The owner's system is the number 0. An order that gives it as text or as a number matches,
    // and one that does not name a system cannot be repeated.
    const QList<std::pair<QJsonValue, bool>> systems{{"0", true}, {0, true}, {QJsonValue(), false}};
    for (const auto &[system, canRepeat] : systems) {
        QJsonObject order{{"id", 5004}, {"products", QJsonArray{QJsonObject{{"id", 501}, {"amount", 1}}}}};
        // A null stands for leaving the key out, not for sending a null.
        if (!system.isNull())
            order["syncSystem"] = system;
        sandbox().failNext("GetOrdersById", Fault::reply("ors_800", {{"items", QJsonArray{order}}}));
        openOrder(5004);
        EXPECT_EQ(sees(Target::key("SCREEN_ORDER_DETAILS_BUTTON_REPEAT")), canRepeat)
            << Json::serialize(system).toStdString();
        pressBack();
        seeScreen(Screens::PROFILE);
    }
}

TEST_F(PastOrder, ARefusedReviewIsToldAndANewReviewStartsEmptyAndIsAccepted)
{
    // The photo is picked from the files under HOME, so a folder of the test's own holds exactly
    // the picture it looks for.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QDir(home.path()).mkdir("dinner");
    QImage picture(2000, 1500, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(home.filePath("dinner/salad.png")));

    startAtHistory();
    openOrder(5001);
    openReview();
    // With five stars, 0.9 of the width falls on the fifth and 0.5 on the third. The line between
    // them is not touched and is sent as 0.
    tapAt(Target::ofType("RatingBar").nth(0), {0.9, 0.5});
    tapAt(Target::ofType("RatingBar").nth(2), {0.5, 0.5});
    fill(Target::key("POPUP_ORDER_REVIEW_COMMENT"), "Still warm");
    addPhoto();
    shot("camera-files");
    tap("dinner/");
    tap("salad.png");
    see(Target("Remove the photo"));
    shot("order-review");
    sandbox().failNext("SendOrderReview", Fault::reply("os901"));
    doubleTap(Target::key("POPUP_ORDER_REVIEW_BUTTON_OK"));
    see(Target::key("ALERT_TITLE_os901"));
    see(Target::key("ALERT_TEXT_os901"));
    tap(Target::key("ALERT_BUTTON_DESTROY"));
    const QJsonObject refused = sandbox().lastData("SendOrderReview");
    EXPECT_EQ(refused["order"], 5001);
    EXPECT_EQ(refused["answers"], QJsonArray({5, 0, 3}));
    EXPECT_EQ(refused["comment"], "Still warm");
    // The 2000 by 1500 picture is scaled by 720 / 1500 = 0.48 to fit the height, which gives 960
    // by 720.
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(refused["camera"].toString().toLatin1()), "JPEG").size(),
              QSize(960, 720));

    // The refusal closed the first review, and nothing of it may carry over: neither comment,
    // photo nor stars.
    openReview();
    seeNo("Still warm");
    see(Target::key("popup_order_review_button_add"));
    seeNo(Target("Remove the photo"));
    tapAt(Target::ofType("RatingBar").nth(1), {0.5, 0.5});
    sendReview("os900");
    seeNo(Target::key("POPUP_ORDER_REVIEW_TITLE"));

    // One refused and one accepted review, although each button was tapped twice.
    EXPECT_EQ(sandbox().count("SendOrderReview"), 2);
    const QJsonObject accepted = sandbox().lastData("SendOrderReview");
    EXPECT_EQ(accepted["order"], 5001);
    EXPECT_EQ(accepted["answers"], QJsonArray({0, 3, 0}));
    EXPECT_EQ(accepted["comment"], "");
    EXPECT_FALSE(accepted.contains("camera"));
}

TEST_F(PastOrder, StarsSlidPastEitherEndRateTheNearestStar)
{
    startAtHistory();
    openOrder(5001);
    openReview();
    // Past the right end counts as 5 and past the left end as 1, never 0. At 0.3 the finger is 1.5
    // stars along, which is the second star.
    slideStars(0, 1.15);
    slideStars(1, -0.15);
    slideStars(2, 0.3);
    sendReview("os900");

    EXPECT_EQ(sandbox().lastData("SendOrderReview")["answers"], QJsonArray({5, 1, 2}));
}

TEST_F(PastOrder, AReviewSurvivesTheCamerasFailuresAndMarksOnlyItsOwnOrder)
{
    // Each request for permission moves the script on: the first is denied, the second is granted
    // but the picture is cancelled without a callback, and the third delivers data that is no
    // picture.
    struct Camera : CameraExtension {
        bool isSupported() const override { return true; }
        void requestPermission(QObject *, const PermissionCallback &callback) override { callback(++asked > 1); }
        void takePicture(QObject *, const PictureCallback &callback) override
        {
            const bool isCancelled = asked == 2;
            if (!isCancelled)
                callback("no picture");
        }
        int asked = 0;
    };
    startAtHistory();
    CameraExtension::install(std::make_unique<Camera>());
    openOrder(5001);
    // The review is for 5004 while the page of 5001 lies beneath, so sending it must leave that
    // page's review button in place.
    OrderReviewPopup::openFor(5004);

    addPhoto();
    seeToast(translate("toast_camera_no_permissions_granted"));
    addPhoto();
    // A cancelled picture is the guest's own choice and brings no message.
    EXPECT_THAT(toasts(), testing::IsEmpty());
    addPhoto();
    seeToast(translate("toast_cant_get_image_from_camera"));
    sendReview("os900");

    EXPECT_FALSE(sandbox().lastData("SendOrderReview").contains("camera"));
    waitForRest();
    see(Target::key("POPUP_ORDER_REVIEW_TITLE"));
}

TEST(ReviewPhoto, FitsTheLimitsOfItsOrientation)
{
    // Landscape pictures fit into 1280 by 720 and upright ones into 720 by 960, with the ratio
    // kept. So 1281 by 720 shrinks to 1280 by 719.4, cut to 719. Smaller pictures are not
    // enlarged, and 9000 by 2 would come to a height of 0.28 but keeps at least 1.
    const std::pair<QSize, QSize> cases[] = {
        {{3000, 4000}, {720, 960}}, {{2000, 2000}, {720, 720}}, {{4000, 1000}, {1280, 320}},
        {{1281, 720}, {1280, 719}}, {{1000, 600}, {1000, 600}}, {{9000, 2}, {1280, 1}},
    };
    for (const auto &[taken, sent] : cases)
        EXPECT_EQ(ReviewPhoto::limited(taken), sent) << taken.width() << 'x' << taken.height();
}
