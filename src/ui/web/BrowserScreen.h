#pragma once

#include "ui/navigation/BaseScreen.h"
#include "ui/web/BrowserPage.h"
#include "ui/web/WebPage.h"

/// One web page under an app bar. Its data is a `BrowserPage`.
class BrowserScreen : public BaseScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(WebPage *page READ page CONSTANT)

public:
    BrowserScreen();

    /// Both are ignored while a transition runs.
    static void open(const BrowserPage &page);
    static void openPolicy();

    WebPage *page() { return &m_page; }

protected:
    void initialize() override;

private:
    WebPage m_page{this};
};
