#include "ui/web/BrowserScreen.h"

#include "domain/account/App.h"
#include "domain/order/PaymentLocation.h"
#include "domain/place/Place.h"
#include "transport/ApiManager.h"
#include "ui/navigation/BaseHandler.h"

BrowserScreen::BrowserScreen() : BrowserScreen(Screens::BROWSER, "Ui/web/BrowserView") {}

BrowserScreen::BrowserScreen(Screens::Id id, const QString &view) : BaseScreen(id, view)
{
    connect(&m_page, &WebPage::locationChanged, this, &BrowserScreen::onLocation);
    connect(&m_page, &WebPage::failed, this, [this] { reportOutcome(Operations::REPEAT); });
}

void BrowserScreen::open(const BrowserPage &page)
{
    BaseHandler::root().openScreen(Screens::BROWSER, QVariant::fromValue(page));
}

void BrowserScreen::openPolicy()
{
    open({"screen_browser_title_app_confidence_policy", Place::appConfidencePolicy()});
}

void BrowserScreen::replacePage(const BrowserPage &page)
{
    setData(QVariant::fromValue(page));
    load();
    emit pageReplaced();
}

// Reached only while no transition runs and no popup is open: a back that discarded the order during the slide-in
// would leave its bank form open for paying.
void BrowserScreen::back_triggeredHandler()
{
    if (!isPayment())
        return BaseScreen::back_triggeredHandler();
    m_awaitsOutcome = false;
    send(Operations::BACK);
}

void BrowserScreen::load()
{
    const BrowserPage page = wanted();
    setTitleKey(page.titleKey);
    m_awaitsOutcome = isPayment();
    if (page.url.isEmpty())
        m_page.loadHtml(page.html);
    else
        m_page.loadUrl(page.url);
}

void BrowserScreen::onLocation(const QUrl &location)
{
    using enum PaymentLocation::Verdict;
    if (!m_awaitsOutcome)
        return;
    const auto verdict = PaymentLocation(*wanted().payment, QUrl(App::apiUrl())).verdictOf(location);
    if (verdict == None)
        return;

    // The web view may be gone before its own request has reached the server.
    if (verdict != BankError)
        ApiManager::visit(location.toString(QUrl::FullyEncoded));
    if (verdict == Undecided)
        reportOutcome(Operations::UPDATE);
    else
        reportOutcome(Operations::PAY, verdict == Paid);
}

// A page that failed to load ends the form's verdicts: the server is then asked for the payment's state, and a later
// page's verdict could contradict its answer, showing a success as failure or the reverse.
void BrowserScreen::reportOutcome(Operations::Operation operation, const QVariant &value)
{
    if (!m_awaitsOutcome)
        return;
    m_awaitsOutcome = operation != Operations::REPEAT;
    emit reported({.operation = operation, .screen = id(), .value = value, .screenType = Screens::SCREEN_TYPE_PAY});
}
