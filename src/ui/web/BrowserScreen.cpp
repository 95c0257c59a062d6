#include "ui/web/BrowserScreen.h"

#include "domain/place/Place.h"
#include "ui/navigation/BaseHandler.h"

BrowserScreen::BrowserScreen() : BaseScreen(Screens::BROWSER, "Ui/web/BrowserView") {}

void BrowserScreen::open(const BrowserPage &page)
{
    BaseHandler::root().openScreen(Screens::BROWSER, QVariant::fromValue(page));
}

void BrowserScreen::openPolicy()
{
    open({"screen_browser_title_app_confidence_policy", Place::appConfidencePolicy()});
}

void BrowserScreen::initialize()
{
    const auto wanted = data().value<BrowserPage>();
    setTitleKey(wanted.titleKey);
    if (wanted.url.isEmpty())
        m_page.loadHtml(wanted.html);
    else
        m_page.loadUrl(wanted.url);
}
