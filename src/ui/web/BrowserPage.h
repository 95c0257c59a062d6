#pragma once

#include <QString>

/// The data of the browser screen.
struct BrowserPage {
    QString titleKey;
    QString url = {};
    /// Shown when there is no `url`.
    QString html = {};
};
