/*
 * Drives the app through an order with a loop instead of a script: wait until the app is idle,
 * look at the top modal popup or else the active screen, make the move it calls for, and look
 * again. Moves that need the server are noted by attempt(), and read() clears those notes with the
 * message it takes in, so the same step met twice without a message fails the test. The loop ends
 * when an alert confirms the payment of an order that the sandbox holds, or at a failure. Then the
 * cart and the sandbox's orders are compared with what the guest was told.
 */
#include "PersistentGuest.h"

#include "core/Config.h"
#include "core/Json.h"
#include "domain/account/AuthManager.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/ProductsManager.h"
#include "domain/order/CurrentCheckManager.h"
#include "support/journey/OrderForms.h"
#include "support/journey/SignInSteps.h"
#include "transport/RequestManager.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/AlertPopup.h"
#include "ui/popups/PopupLayer.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

using namespace std::chrono_literals;

namespace {

constexpr int kMaxSteps = 60;
constexpr int kPizza = 105;
// There is no alpha byte in this value: QColor made from a QRgb ignores alpha and is opaque, so it
// can equal a pixel of the grabbed window.
constexpr QRgb kBankPageColor = 0xFBF8F3;

const Target kWebView = Target::ofType("WebSurface");
const Target kCart = Target("Cart");

// Puts the order's id into both success texts and compares the whole text, so a success text that
// names another order's id does not count.
bool saysPaid(const QString &text, const QJsonObject &order)
{
    return std::ranges::any_of(
        QStringList{"ALERT_TEXT_ORDER_PAY_SUCCESS", "ALERT_TEXT_ps_alfabank_100_status_0"}, [&](const QString &key) {
            return text == translate(key).replace(Config::pattern_order_id, Json::text(order["id"]));
        });
}

} // namespace

void PersistentGuest::orderAndPayByCard(const QString &smsCode)
{
    // A guard, so that the story is printed even when an ASSERT leaves the method early.
    const auto tellStory = qScopeGuard([this] { std::cout << "Story: " << m_story.join(" > ").toStdString() << '\n'; });
    m_smsCode = smsCode;
    sandbox().setSmsCode(smsCode);
    launch();
    // A fatal failure in a called method only returns from that method, so HasFailure() has to
    // stop the loop here.
    for (int step = 0; !m_isToldPaid && !HasFailure(); ++step) {
        ASSERT_LT(step, kMaxSteps) << "The guest goes round in circles";
        waitForTheApp();
        // Fewer orders than sends are fine, as a send can fail before an order exists. More would
        // mean that one tap made two orders.
        ASSERT_LE(sandbox().orders().size(), m_ordersSent);
        react();
    }
    if (HasFailure())
        return;

    waitForTheApp();
    seeScreen(Screens::MAIN);
    EXPECT_EQ(CartManager::shared().amount(), 0);
    const QList<QJsonObject> orders = sandbox().orders();
    EXPECT_LE(orders.size(), m_ordersSent);
    // Earlier orders may stay unpaid after a failed attempt, but one alone may be paid, and it has
    // to be the last. The list cannot be empty here: m_isToldPaid is set only by comparing an
    // alert with an order in the sandbox.
    EXPECT_EQ(std::ranges::count_if(orders, [](const QJsonObject &order) { return order["payment"] == "paid"; }), 1);
    EXPECT_EQ(orders.last()["payment"], "paid");
    EXPECT_EQ(orders.last()["isCancelled"], false);
}

void PersistentGuest::waitForTheApp()
{
    const auto isIdle = [this] {
        return RequestManager::requests().isEmpty() && !Target::ofType("Spinner").findIn(window()->contentItem());
    };
    // What runs in the posted events can start another request or spinner, so the wait starts over
    // until the app is idle after them too.
    do {
        waitFor(isIdle, "the replies, and every spinner to go");
        waitForRest();
        // A check whose sign-in has ended closes in a call that is queued when the busy popup goes.
        QCoreApplication::sendPostedEvents();
        waitForRest();
    } while (!isIdle());
    // m_toastsRead is an index into toasts(), so a toast is read once as long as that list only
    // grows. Reading comes before the next move: a toast about a failure then clears the step
    // before it is tried again.
    while (m_toastsRead < toasts().size())
        read(toasts().at(m_toastsRead++));
}

// A modal popup goes before the screen beneath it. An alert is known by its type, the start
// notification by its id, and another popup fails the test.
void PersistentGuest::react()
{
    const BasePopup *popup = PopupLayer::shared().topModal();
    if (!popup)
        actOn(BaseHandler::root().activeScreenId());
    else if (const auto *alert = qobject_cast<const AlertPopup *>(popup))
        answer(*alert);
    else if (popup->id() == Screens::POPUP_START_NOTIFICATIONS)
        tap(Target::key("POPUP_START_NOTIFICATIONS_BUTTON_CLOSE"));
    else
        FAIL() << "Unexpected popup: " << texts().join(" | ").toStdString();
}

void PersistentGuest::answer(const AlertPopup &alert)
{
    // An alert whose code the texts lack has an empty text: then something else must have told the guest.
    if (!alert.text().isEmpty())
        read(alert.text());
    // The text is compared with every order in the sandbox, since it can be about any of them.
    // This comes before the tap that closes the alert.
    m_isToldPaid = std::ranges::any_of(sandbox().orders(), [&](auto &order) { return saysPaid(alert.text(), order); });
    // The order is a preference: an alert with both a repeat and an OK button is answered with the
    // repeat, and a later key is tried only when those before it are not among the labels.
    for (const char *key :
         {"ALERT_BUTTON_REPEAT_PAY", "ALERT_BUTTON_REPEAT", "ALERT_BUTTON_OK", "ALERT_BUTTON_DESTROY"}) {
        if (alert.labels().contains(translate(key)))
            return tap(Target::key(key));
    }
    FAIL() << "No way on among " << alert.labels().join(", ").toStdString();
}

// Makes one move and returns, and the next turn of the loop looks at what came of it. Where
// attempt() is called, it comes before the move, so a return to that screen without a message in
// between fails. Screens without it may be met again freely.
void PersistentGuest::actOn(Screens::Id screen)
{
    switch (screen) {
    case Screens::LOAD:
        read(shownTextOf(see(Target::key("SCREEN_LOAD_MESSAGE_STATE_REPEAT"))));
        // A fault of a request that the start does not wait for offers the repeat while the start goes on.
        if (waitUntil([] { return BaseHandler::root().activeScreenId() != Screens::LOAD; }, 1s))
            return;
        return tap(Target::key("SCREEN_LOAD_BUTTON_REPEAT"));
    case Screens::LANGUAGE:
        return tap(Target::key("POPUP_PLACES_BUTTON"));
    case Screens::PLACES:
        attempt("restaurant");
        return tap("Harwick Old Town");
    case Screens::MAIN:
        return leaveHome();
    case Screens::LOGIN1:
        attempt("phone");
        return SignInSteps(*this).askForCode();
    case Screens::LOGIN2:
        attempt("code");
        return SignInSteps(*this).enterCode(m_smsCode);
    case Screens::MENU:
        return addPizza();
    case Screens::CART:
        return tap(Target::key("screen_CartScreen_button"));
    case Screens::DELIVERY:
        return tap(Target::key("delivery.courier"));
    case Screens::ORDER_COURIER:
        return confirmAddress();
    case Screens::CHECK:
        return sendOrder();
    case Screens::BROWSER:
        return payOnBankPage();
    default:
        FAIL() << "Unexpected screen: " << Screens::text(screen).toStdString();
    }
}

void PersistentGuest::leaveHome()
{
    // A paid journey leaves the loop before it acts on the home screen again, so coming here after
    // a send means that the checkout was lost.
    ASSERT_EQ(m_ordersSent, 0) << "The checkout ended without a payment";
    tap(AuthManager::shared().isAuthed() ? Target::key("section.pizza") : Target::key("home.sign-in").nth(1));
}

void PersistentGuest::addPizza()
{
    tap(Target::ofType("StyledButton").near(translate(ProductsManager::shared().getProduct(kPizza).name)));
    tap(kCart);
}

void PersistentGuest::confirmAddress()
{
    OrderForms form(*this);
    // std::exchange gives the old flag and sets it at once: the first visit fills the form, and
    // later visits confirm what it still holds.
    if (!std::exchange(m_hasFilledAddress, true))
        form.fillCourier();
    attempt("address");
    form.confirm();
}

void PersistentGuest::sendOrder()
{
    // Only the first send meets expired tokens. A repeated one goes out with what the renewal
    // left.
    if (m_ordersSent == 0)
        sandbox().expireTokens();
    const QList<MPaysystem> &offered = CurrentCheckManager::shared().paysystems();
    // The button shows the name with a line break for each space, so "Bank card" is looked for as
    // "Bank\ncard". The check has to offer this pay system, as the result of the search is used
    // directly.
    tap(QString(std::ranges::find(offered, Config::paysytem_alfa, &MPaysystem::id)->name).replace(' ', '\n'));
    attempt("send");
    // Counted before the tap, because an order can reach the sandbox even when its reply is lost.
    ++m_ordersSent;
    tap(Target::key("SCREEN_CHECK_BUTTON_APPLY"));
}

void PersistentGuest::payOnBankPage()
{
    // The app cannot tell a proxy's error page from a bank's form, but a guest can.
    const QQuickItem *view = see(kWebView);
    if (view->property("title").toString() == kErrorPageTitle) {
        read(kErrorPageTitle);
        return pressBack();
    }

    // A page takes no input before its first frame, and nothing tells when that is.
    const QPointF button =
        view->mapToScene({view->width() * Sandbox::kPayButton.x(), view->height() * Sandbox::kPayButton.y()});
    // Taken before the click, so that a higher count afterwards can only come from a new request
    // for a bank page.
    const int before = sandbox().count(Sandbox::kBankPage);
    if (waitUntil([this] { return isBankFormDrawn(); }, 2s)) {
        m_story.append("pay");
        QTest::mouseClick(window(), Qt::LeftButton, {}, button.toPoint());
        // The result does not matter: if the click had no effect, the browser screen is still
        // there on the next turn and the guest clicks again.
        std::ignore = waitUntil([&] { return sandbox().count(Sandbox::kBankPage) > before && !isBankFormDrawn(); }, 2s);
    }
}

bool PersistentGuest::isBankFormDrawn() const
{
    const QQuickItem *view = kWebView.findIn(window()->contentItem());
    // The colour is worth reading only when a bank page has finished loading and no modal popup
    // lies over it.
    if (!view || !view->property("url").toUrl().path().startsWith("/bank/") || view->property("loading").toBool() ||
        PopupLayer::shared().hasModal())
        return false;
    // The grabbed image is in device pixels. With a ratio of 2 and the view at the window's
    // corner, the point (2, 32) is read at (4, 64).
    const QPointF margin = view->mapToScene({2, 32}) * window()->effectiveDevicePixelRatio();
    return window()->grabWindow().pixelColor(margin.toPoint()) == QColor(kBankPageColor);
}

void PersistentGuest::read(const QString &message)
{
    // Matches an underscore between word characters, as in the untranslated key ALERT_BUTTON_OK,
    // and a text that is empty or blank.
    static const QRegularExpression rawKeyOrNothing(R"(\w_\w|^\s*$)");
    EXPECT_FALSE(message.contains(rawKeyOrNothing)) << "No message for a guest: " << message.toStdString();
    m_story.append('"' + message + '"');
    m_unanswered.clear();
}

// The notes hold the steps since the last message: "send", a message, "send" passes, while "send"
// twice in a row fails. The step is noted even then, so the story stays complete.
void PersistentGuest::attempt(const QString &step)
{
    EXPECT_FALSE(m_unanswered.contains(step)) << "Nothing said that this step had failed: " << step.toStdString();
    m_story.append(step);
    m_unanswered.append(step);
}
