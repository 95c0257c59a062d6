#pragma once

#include "ui/navigation/BaseScreen.h"
#include "ui/web/BrowserPage.h"
#include "ui/web/WebPage.h"

/// One web page under an app bar. Its data is a `BrowserPage`.
///
/// For a bank's page it reports each location that tells how the payment went: "PAY" with true or false, "UPDATE" when
/// only the server can tell, "REPEAT" once when the page does not load (which ends the reports), or "BACK" when the
/// guest leaves.
class BrowserScreen : public BaseScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(WebPage *page READ page CONSTANT)
    Q_PROPERTY(bool isPayment READ isPayment NOTIFY pageReplaced)

public:
    BrowserScreen();

    /// Both are ignored while a transition runs.
    static void open(const BrowserPage &page);
    static void openPolicy();

    /// Loads another page in place. A refresh loads nothing, so that it never wipes a form that is being filled in.
    void replacePage(const BrowserPage &page);

    WebPage *page() { return &m_page; }
    bool isPayment() const { return wanted().payment.has_value(); }

signals:
    void pageReplaced();

protected:
    /// For a screen that draws more around the page.
    BrowserScreen(Screens::Id id, const QString &view);

    void initialize() override { load(); }
    void back_triggeredHandler() override;
    /// Shows the page of the screen's data, and its title.
    void load();

private:
    BrowserPage wanted() const { return data().value<BrowserPage>(); }
    void onLocation(const QUrl &location);
    void reportOutcome(Operations::Operation operation, const QVariant &value = {});

    WebPage m_page{this};
    bool m_awaitsOutcome = false;
};
