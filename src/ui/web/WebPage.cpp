#include "ui/web/WebPage.h"

#include "core/Scheduler.h"
#include "core/WebAddress.h"

namespace {

// Web engines report this much before the server has said anything.
constexpr int kProgressWithoutAnswer = 10;

} // namespace

WebPage::WebPage(QObject *parent) : QObject(parent)
{
    m_patience.setSingleShot(true);
    connect(&m_patience, &QTimer::timeout, this, &WebPage::reportFailure);
}

void WebPage::loadUrl(const QString &address)
{
    m_location.clear();
    m_url = WebAddress::fromText(address);
    m_html.clear();
    if (WebAddress::isValid(m_url)) {
        setState(Loading);
        emit loadWanted();
        return;
    }
    m_url.clear();
    setState(Failed);
    // The screen may still be on its way onto the stack, where nobody listens to it yet.
    Scheduler::after({}, this, [this] { emit failed(); });
}

void WebPage::loadHtml(const QString &html)
{
    m_location.clear();
    m_url.clear();
    m_html = html;
    setState(html.isEmpty() ? Empty : Loading);
    emit loadWanted();
}

void WebPage::reload()
{
    if (m_html.isEmpty())
        loadUrl(m_url.toString(QUrl::FullyEncoded));
    else
        loadHtml(m_html);
}

void WebPage::reportLocation(const QUrl &location)
{
    if (std::exchange(m_location, location) == location)
        return;
    // A phone's web view cannot refuse a navigation: a page taken to a file or to a scheme of the device would show
    // what no page may, so it gives way to the load-error view.
    if (isAllowed(location))
        emit locationChanged(location);
    else
        reportFailure();
}

void WebPage::reportStart()
{
    if (m_state != Failed)
        setState(Loading);
}

// A page counts as shown once it begins to arrive: a picture or a script that never ends must not take away a form that
// the guest is filling in.
void WebPage::reportProgress(int percent)
{
    if (m_state == Loading && percent > kProgressWithoutAnswer)
        setState(Shown);
}

void WebPage::reportFailure()
{
    if (m_state == Failed)
        return;
    setState(Failed);
    emit failed();
}

bool WebPage::allowsNavigation(const QUrl &target, bool isMainFrame) const
{
    static const QStringList ownContent{"about", "blob", "data"};
    return isAllowed(target) || (!isMainFrame && ownContent.contains(target.scheme()));
}

bool WebPage::isAllowed(const QUrl &location) const
{
    const bool isGivenText = !m_html.isEmpty() && location.scheme() == "data";
    return WebAddress::isValid(location) || isGivenText || location.isEmpty() || location == QUrl("about:blank");
}

void WebPage::setState(State state)
{
    if (state == Loading)
        m_patience.start(timeout);
    else
        m_patience.stop();
    if (std::exchange(m_state, state) != state)
        emit stateChanged();
}
