/*
 * Takes an order from the check to the bank's page in the web view and through the ways a payment
 * can end: paid, declined, cancelled, switched to cash, or left uncertain. The fixture signs in
 * and stops at the check with a card system chosen, so each test sets its faults before the first
 * send. Tests then steer the sandbox, which plays both the server and the bank, and compare its
 * orders and request counts with what the guest is told. Those that do not depend on the bank run
 * for one system, the others for both.
 */
#include "CheckJourney.h"

#include "core/Config.h"
#include "domain/cart/CartManager.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupLayer.h"
#include "ui/web/BrowserScreen.h"
#include "ui/web/WebPage.h"

using namespace std::chrono_literals;

namespace {

const Target kCancel = Target::key("ALERT_BUTTON_CANCEL_ORDER");
const Target kPayAgain = Target::key("ALERT_BUTTON_REPEAT_PAY");
const Target kPayCash = Target::key("ALERT_BUTTON_PAY_BY_MONEY");
const Target kClose = Target::key("ALERT_BUTTON_DESTROY");
const Target kFailed = Target::key("ALERT_TEXT_ERROR_REPEAT_PAY");

class BankJourney : public CheckJourney {
protected:
    // SetUp asks for this, which works with an override because the test framework calls SetUp
    // after the object is fully constructed.
    virtual int paySystem() const { return Config::paysytem_alfa; }

    void SetUp() override
    {
        startSignedIn();
        reachCheck();
        choosePaySystem(paySystem());
    }

    void seeForm() { seeWebPage("/bank/"); }

    // A page takes no input before its first frame, and nothing tells when that is.
    void press(QPointF button)
    {
        seeForm();
        // Counted once the form is on view, so that its own load is not taken for a press.
        const int before = sandbox().count(Sandbox::kBankPage);
        const auto hasPressed = [&] { return sandbox().count(Sandbox::kBankPage) > before; };
        // Tries again only when two seconds pass without a request, so a tap that arrived is not
        // followed by a second. After ten attempts, some twenty seconds, the test fails.
        for (int attempt = 0; attempt < 10; ++attempt) {
            tapAt(kWebView, button);
            if (waitUntil(hasPressed, 2s))
                return;
        }
        FAIL() << "The bank's page took no tap";
    }

    void sendAndDecline()
    {
        tap(kSend);
        press(Sandbox::kDeclineButton);
        see(kFailed);
    }

    // The sign-in ends between the decline and the choice, so the choice's request is the one that
    // meets the refusal. Returning only after the refresh was asked for makes sure that this has
    // happened.
    void tapWhileTheSignInIsRefused(const Target &choice)
    {
        sendAndDecline();
        sandbox().expireTokens();
        sandbox().refuseRefresh();
        tap(choice);
        waitForRequests("RefreshToken");
    }

    // The choice's request is dropped with the sign-in, and leaving the bank page then cannot cancel for sure.
    void leaveUnsureOfTheCancellation()
    {
        waitForReplies();
        seeNo(kCancel);
        seeScreen(Screens::BROWSER);
        pressBack();
        see(textWithOrder("ALERT_TEXT_ORDER_NOT_CANCELLED"));
        tap(kClose);
        seeScreen(Screens::CHECK);
    }

    void expectPaid(const QString &textKey = "ALERT_TEXT_ORDER_PAY_SUCCESS")
    {
        see(textWithOrder(textKey));
        // The two outcomes get pictures of their own: only the default key ends in SUCCESS, while
        // the key for an order paid earlier ends in status_0.
        shot(textKey.endsWith("SUCCESS") ? "order-paid" : "order-paid-already");
        tap(kClose);
        expectCheckoutOver();
        EXPECT_EQ(order()["payment"], "paid");
        EXPECT_EQ(order()["isCancelled"], false);
    }

    void expectPaidAlready()
    {
        // The alert's key carries the bank's name, so it also shows that the right bank was asked.
        const QString bank = paySystem() == Config::paysystem_sber ? "sberbank" : "alfabank";
        expectPaid("ALERT_TEXT_ps_" + bank + "_100_status_0");
    }

    void expectCancelled()
    {
        expectCheckoutOver();
        EXPECT_EQ(order()["isCancelled"], true);
    }

    void expectAllChoices()
    {
        // Waits for the alert first; the line below checks at once and would fail while it is
        // still opening.
        see(kPayAgain);
        EXPECT_TRUE(sees(kCancel) && sees(kPayAgain) && sees(kPayCash));
    }
};

class EachBank : public BankJourney, public testing::WithParamInterface<int> {
    int paySystem() const override { return GetParam(); }
};

// The names given here end the test names, as in Payment/EachBank.Paid/Sber, and have to be
// unique.
INSTANTIATE_TEST_SUITE_P(Payment, EachBank, testing::Values(Config::paysytem_alfa, Config::paysystem_sber),
                         [](const auto &each) { return each.param == Config::paysystem_sber ? "Sber" : "Alfa"; });

TEST_P(EachBank, Paid)
{
    tap(kSend);
    seeForm();
    shot("bank-page");
    // Refreshing the screen must not load the form again, which the count of two bank pages at the
    // end confirms.
    BaseHandler::root().refreshActiveScreen();
    press(Sandbox::kPayButton);
    expectPaid();
    // Waiting for the second visit keeps the exact count below from being taken too early.
    waitForRequests(Sandbox::kPaymentResult, 2);
    EXPECT_EQ(sandbox().count(Sandbox::kPaymentResult), 2) << "the page itself and one visit";
    EXPECT_EQ(sandbox().count(Sandbox::kBankPage), 2) << "one form and one press";
}

TEST_P(EachBank, DeclinedThenPaid)
{
    sendAndDecline();
    shot("payment-failed");
    expectAllChoices();
    tap(kPayAgain);
    press(Sandbox::kPayButton);
    expectPaid();
}

TEST_P(EachBank, DeclinedThenCash)
{
    sendAndDecline();
    tap(kPayCash);
    see(Target::key("ALERT_TITLE_ps_300"));
    tap(kOk);
    expectCheckoutOver();
    EXPECT_EQ(order()["paySystem"], Config::paysytem_cash);
}

TEST_P(EachBank, DeclinedThenCancelled)
{
    sendAndDecline();
    tap(kCancel);
    expectCancelled();
}

TEST_P(EachBank, PaidAlready)
{
    sendAndDecline();
    // The order becomes paid without the app being told, so only a question to the server before a
    // new form can reveal it.
    sandbox().setPayment(order()["id"].toInt(), "paid");
    tap(kPayAgain);
    expectPaidAlready();
}

TEST_P(EachBank, AnUnreachablePageIsRetriedOnce)
{
    sandbox().failNext(Sandbox::kBankPage, Fault::drop().always());
    tap(kSend);
    expectAllChoices();
    shot("bank-unreachable");
    // The first form and one retry. The fault holds for every load, so a further retry would show
    // up here.
    EXPECT_EQ(sandbox().count("GetPaymentForm"), 2);

    sandbox().clearFaults();
    tap(kPayAgain);
    press(Sandbox::kPayButton);
    expectPaid();
}

TEST_P(EachBank, BackDiscardsTheOrderAndKeepsTheCart)
{
    tap(kSend);
    seeForm();
    pressBack();
    seeScreen(Screens::CHECK);
    waitForReplies();
    EXPECT_EQ(order()["isCancelled"], true);
    EXPECT_EQ(CartManager::shared().amount(), 2);
}

TEST_P(EachBank, AFormThatCarriesTheSuccessAddressIsNotPaid)
{
    const QString success = sandbox().origin() + "/payment/success";
    // The success address stands inside the form's own query. Looking for it anywhere in the
    // address would end the checkout without a payment.
    const QString form = sandbox().origin() + "/pages/payment?back=" + success;
    sandbox().failNext("GetPaymentForm", Fault::patchedData({{"formUrl", form}, {"successUrl", success}}));
    tap(kSend);
    seeWebPage("/pages/payment");

    seeScreen(Screens::BROWSER);
    EXPECT_EQ(CartManager::shared().amount(), 2);
    EXPECT_EQ(sandbox().count(Sandbox::kPaymentResult), 0);
}

using Payment = BankJourney;

// Its own address could tell of a payment or of none, so the server is asked, and the form stays while it can be paid.
TEST_F(Payment, AFormAtItsOwnSuccessAddressWaitsForTheGuest)
{
    const QString form = sandbox().origin() + "/pages/payment";
    sandbox().failNext("GetPaymentForm", Fault::patchedData({{"formUrl", form}, {"successUrl", form}}));
    tap(kSend);
    seeWebPage("/pages/payment");
    // The first question comes with the send, the second when the page turns out to be at its
    // success address.
    waitForRequests("GetPaymentInfo", 2);
    waitForReplies();
    seeNo(kFailed);
    seeScreen(Screens::BROWSER);

    // Now that the order is paid, leaving the page has to end the checkout instead of discarding
    // the order.
    sandbox().setPayment(order()["id"].toInt(), "paid");
    pressBack();
    expectPaidAlready();
}

// The page may have gone on to a success under the failure's alert.
TEST_F(Payment, CashAfterTheFormAsksWhetherTheOrderWasPaidMeanwhile)
{
    sendAndDecline();
    sandbox().setPayment(order()["id"].toInt(), "paid");
    tap(kPayCash);
    expectPaidAlready();
    // The question about the payment comes before the switch, so a paid order is never turned into
    // a cash one.
    EXPECT_EQ(sandbox().count("ChangePaySystem"), 0);
}

// The failure's alert asks the server when it is answered; a success is told again once it is gone unanswered.
TEST_F(Payment, ASuccessAfterAFailureIsHeldBackOnlyWhileTheFailureIsShown)
{
    sendAndDecline();
    auto *screen = BaseHandler::root().activeScreen<BrowserScreen>();
    ASSERT_TRUE(screen);
    const QUrl success(screen->data().value<BrowserPage>().payment->successUrl);
    sandbox().setPayment(order()["id"].toInt(), "paid");
    // Counted beforehand, because the decline may already have led to visits.
    const int visits = sandbox().count(Sandbox::kPaymentResult);
    screen->page()->reportLocation(success);
    waitForRequests(Sandbox::kPaymentResult, visits + 1);
    waitForReplies();
    // Gives a wrongly shown success the time to appear before the failure's alert is checked.
    waitForRest();
    EXPECT_TRUE(sees(kFailed));
    seeScreen(Screens::BROWSER);

    pressBack();
    waitFor([] { return PopupLayer::shared().popups().isEmpty(); }, "the alert to go");
    // The fragment makes this a different address from the one reported before, while it still
    // leads to the success page.
    screen->page()->reportLocation(success.toString() + "#again");
    expectPaid();
}

TEST_F(Payment, BackJustAfterPayingEndsAsPaid)
{
    tap(kSend);
    seeForm();
    sandbox().setPayment(order()["id"].toInt(), "paid");
    pressBack();
    expectPaidAlready();
    // Leaving asks for the payment's state first, and a paid order is not discarded.
    EXPECT_EQ(sandbox().count("DiscardOrder"), 0);
}

TEST_F(Payment, APaymentThatOvertakesTheDiscardEndsAsPaid)
{
    // The stalled request is held until release(), which leaves room for the payment to arrive
    // between the discard and its answer.
    sandbox().failNext("DiscardOrder", Fault::stall());
    tap(kSend);
    seeForm();
    pressBack();
    seeScreen(Screens::CHECK);
    sandbox().setPayment(order()["id"].toInt(), "paid");
    sandbox().release();
    expectPaidAlready();
}

TEST_F(Payment, AGuestWhoIsSignedOutWhilePayingLearnsThatTheOrderMayStillBeOpen)
{
    tapWhileTheSignInIsRefused(kPayCash);
    leaveUnsureOfTheCancellation();
}

TEST_F(Payment, APaymentStateLostToARefusedSignInLeavesTheBankPageToLeave)
{
    tapWhileTheSignInIsRefused(kPayAgain);
    leaveUnsureOfTheCancellation();
}

TEST_F(Payment, BackWhileThePageSlidesInDiscardsNothing)
{
    ClStackScreenNavigator &navigator = BaseHandler::root().navigator();
    // Connected before the send, so that back is pressed the moment the bank page becomes active.
    // It fires once only, or the change of screen after the payment would press back as well.
    QObject::connect(
        &navigator, &ClStackScreenNavigator::activeScreenChanged, &navigator,
        [&navigator] { navigator.activeScreen()->pressBackKey(); }, Qt::SingleShotConnection);
    tap(kSend);
    press(Sandbox::kPayButton);
    expectPaid();
}

TEST_F(Payment, APageThatNeverAnswersGivesTheChoices)
{
    // Shortened so that the page's silence is noticed within the test's own waits.
    WebPage::timeout = 1500ms;
    sandbox().failNext(Sandbox::kBankPage, Fault::stall().always());
    tap(kSend);
    see(kFailed);
    tap(kCancel);
    expectCancelled();
}

TEST_F(Payment, AnUnknownPaymentStateOnlyCloses)
{
    sendAndDecline();
    // Status 5 has no alert of its own and the order cannot be paid, so the general error text
    // comes with nothing but a button to close.
    sandbox().failNext("GetPaymentInfo", Fault::reply("ps_alfabank_100", {{"can_pay", false}, {"status", 5}}));
    tap(kPayAgain);
    see(Target::key("ALERT_TEXT_ps_alfabank_100_status_error"));
    waitForRest();
    EXPECT_FALSE(sees(kCancel) || sees(kPayAgain) || sees(kPayCash));
    tap(kClose);
    waitForRest();
    EXPECT_FALSE(sees(kClose));
}

TEST_F(Payment, ACodeWithoutAnOutcomeShowsNothing)
{
    sendAndDecline();
    const QStringList toastsBefore = toasts();
    sandbox().failNext("GetPaymentInfo", Fault::reply("s102"));
    tap(kPayAgain);
    waitForReplies();
    waitForRest();
    EXPECT_EQ(toasts(), toastsBefore);
    EXPECT_FALSE(sees(kPayAgain) || sees(kClose));
}

TEST_F(Payment, ASendWhileTheOrderWaitsPaysItInsteadOfMakingAnother)
{
    // The order is made but its payment does not start, and closing the alert leaves it waiting at
    // the check.
    sandbox().failNext("GetPaymentInfo", Fault::reply("ps_alfabank_100", {{"can_pay", false}, {"status", 5}}));
    tap(kSend);
    tap(kClose);
    seeScreen(Screens::CHECK);
    sandbox().failNext("GetPaymentInfo", Fault::reply("s102"));
    tap(kSend);
    waitForReplies();
    waitForRest();
    seeScreen(Screens::CHECK);

    tap(kSend);
    press(Sandbox::kPayButton);
    expectPaid();
    EXPECT_EQ(sandbox().orders().size(), 1);
    // One question for each of the three sends, all about the single order that the first one
    // made.
    EXPECT_EQ(sandbox().count("GetPaymentInfo"), 3);
}

TEST_F(Payment, AnOrderChangedWhileTheLastOneWaitsIsMadeAnew)
{
    sandbox().failNext("GetPaymentInfo", Fault::reply("ps_alfabank_100", {{"can_pay", false}, {"status", 5}}));
    tap(kSend);
    tap(kClose);
    seeScreen(Screens::CHECK);

    // The changed payment system makes it another order, so the waiting one is not taken up again
    // and the sandbox ends with two.
    choosePaySystem(Config::paysytem_cash);
    tap(kSend);
    tap(kOk);
    seeScreen(Screens::MAIN);
    waitForReplies();
    EXPECT_EQ(sandbox().orders().size(), 2);
    EXPECT_EQ(order()["paySystem"], Config::paysytem_cash);
}

TEST_F(Payment, AnAnswerThatCannotBePaidOffersEveryChoice)
{
    // Three answers that fail at different points: the state, the form's code, and a form without
    // an address. Each must end in the same alert.
    const std::pair<QString, Fault> faults[] = {
        {"GetPaymentInfo", Fault::reply("ps_alfabank_101", {{"status", 0}})},
        {"GetPaymentForm", Fault::reply("ps_alfabank_602")},
        {"GetPaymentForm", Fault::patchedData({{"formUrl", QJsonValue()}})},
    };
    Target next = kSend;
    for (const auto &[method, fault] : faults) {
        sandbox().failNext(method, fault);
        // The first round taps the send button and leaves kPayAgain for the later ones, which
        // start from the alert of the round before.
        tap(std::exchange(next, kPayAgain));
        waitForReplies();
        expectAllChoices();
    }
    shot("payment-alert");
    EXPECT_EQ(sandbox().orders().size(), 1);
}

TEST_F(Payment, ALostAnswerLeavesTheCheckToPayTheSameOrderAgain)
{
    // Answers are lost at three points in turn: the state, the form and the switch to cash. Each
    // time the guest is back at the check with a toast and no alert, and the next send goes on
    // with the same order.
    sandbox().failNext("GetPaymentInfo", Fault::drop());
    tap(kSend);
    seeToast(translate("TOAST_FAULT_ERROR"));
    waitForReplies();
    seeScreen(Screens::CHECK);
    EXPECT_FALSE(sees(kPayAgain));

    sandbox().failNext("GetPaymentForm", Fault::status());
    tap(kSend);
    seeToast(translate("TOAST_FAULT_ERROR"));
    waitForReplies();
    seeScreen(Screens::CHECK);

    // Status 1 brings an alert that offers cash, which is the way to reach the request that is
    // dropped next.
    sandbox().failNext("GetPaymentInfo", Fault::reply("ps_alfabank_100", {{"can_pay", false}, {"status", "1"}}));
    sandbox().failNext("ChangePaySystem", Fault::drop());
    tap(kSend);
    tap(kPayCash);
    seeToast(translate("TOAST_FAULT_ERROR"));
    waitForReplies();
    seeScreen(Screens::CHECK);
    EXPECT_FALSE(sees(kCancel));

    tap(kSend);
    press(Sandbox::kPayButton);
    expectPaid();
    EXPECT_EQ(sandbox().orders().size(), 1);
}

TEST_F(Payment, ARefusedSwitchToCashIsRepeatedAsTheSameRequest)
{
    sandbox().failNext("GetPaymentInfo", Fault::reply("ps_alfabank_100", {{"can_pay", false}, {"status", "1"}}));
    sandbox().failNext("ChangePaySystem", Fault::reply("ps_301"));
    tap(kSend);
    see(Target::key("ALERT_TEXT_ps_alfabank_100_status_1"));
    EXPECT_FALSE(sees(kPayAgain));
    tap(kPayCash);
    see(Target::key("ALERT_TEXT_ps_301"));
    tap(Target::key("ALERT_BUTTON_REPEAT"));
    tap(kOk);

    expectCheckoutOver();
    const QList<QJsonObject> switches = sandbox().requests("ChangePaySystem");
    ASSERT_EQ(switches.size(), 2);
    // The repeat carries the uid of the first request, by which a server can tell it from a second
    // switch.
    EXPECT_EQ(switches[0]["uid"], switches[1]["uid"]);
}

TEST_F(Payment, ALostCancellationIsReportedAndCanBeRepeated)
{
    sandbox().failNext("GetPaymentInfo", Fault::reply("ps_alfabank_101"));
    sandbox().failNext("DiscardOrder", Fault::drop());
    tap(kSend);
    see(kCancel);
    // Requests still under way would otherwise add to the counts below and pass for the ones that
    // the cancellation causes.
    waitForReplies();
    const int profiles = sandbox().count("GetProfile");
    const int histories = sandbox().count("GetOrders");
    tap(kCancel);
    see(textWithOrder("ALERT_TEXT_ORDER_NOT_CANCELLED"));
    // The balance and the history come anew whatever became of the cancellation.
    waitForRequests("GetProfile", profiles + 1);
    waitForRequests("GetOrders", histories + 1);
    shot("cancellation-lost");
    // The fault applied to one request only, so the repeated cancellation gets through.
    tap(Target::key("ALERT_BUTTON_REPEAT"));
    expectCancelled();
}

} // namespace
