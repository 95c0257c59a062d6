#pragma once

#include "domain/order/OrderReplies.h"

#include <QUrl>

/// Tells from the location of the bank's page how a payment has ended. Only a location's own origin, path and query
/// items count, never an address that it carries as a parameter.
class PaymentLocation {
public:
    enum class Verdict {
        /// The guest is still paying.
        None,
        Paid,
        Failed,
        /// The bank's own error page, which the ordering server knows nothing of.
        BankError,
        /// The location stands for success and for failure equally well.
        Undecided,
    };

    PaymentLocation(const PaymentForm &form, const QUrl &api);

    Verdict verdictOf(const QUrl &location) const;

private:
    bool isTrusted(const QUrl &location) const;

    QUrl m_form;
    QUrl m_success;
    QUrl m_fail;
    QUrl m_api;
};
