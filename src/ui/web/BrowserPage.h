#pragma once

#include "domain/order/OrderReplies.h"

#include <QString>

#include <optional>

/// The data of the browser screen.
struct BrowserPage {
    QString titleKey;
    QString url = {};
    /// Shown when there is no `url`.
    QString html = {};
    /// Set for a bank's page, whose location is watched for the end of the payment.
    std::optional<PaymentForm> payment = {};

    static BrowserPage ofPayment(const PaymentForm &form)
    {
        return {.titleKey = QStringLiteral("SCREEN_BROWSER_TITLE_ORDERING"), .url = form.formUrl, .payment = form};
    }
};
