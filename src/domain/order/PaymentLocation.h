#pragma once

#include "domain/order/OrderReplies.h"

#include <QUrl>

/// Tells from the location of the bank's page how a payment has ended, by the texts that the location holds as
/// written. A text counts only in the location's own address, path and query keys, never within a parameter's value
/// or the fragment: the bank's form carries the return address there, and would count as paid.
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

    PaymentForm m_form;
    QUrl m_api;
};
