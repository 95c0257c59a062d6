#pragma once

#include "transport/RequestModel.h"

#include <QHash>

class EventRouter;
class ReplyRouter;
struct ApiEvent;

/// The loop in which an order is paid on the bank's page, paid again, switched to cash or cancelled. Until one of these
/// has ended it, a Send from the check pays it again.
class PaymentOutcomes {
public:
    PaymentOutcomes(EventRouter &events, ReplyRouter &replies);

    /// Leads the order just created to its bank.
    void start();

private:
    /// What follows when the server says that the order is not paid.
    enum class Next { OpenForm, OfferChoices, StayOnForm, SwitchToCash, GoBack, Cancel };

    void addGuestRoutes(EventRouter &events);
    void addReplyHandlers(ReplyRouter &replies);

    void pay();
    void askState(Next next);
    void giveUp(Next how);
    bool isGivingUp() const { return m_next == Next::GoBack || m_next == Next::Cancel; }
    void discard() const;

    void onGetPaymentInfo(const ApiEvent &event) const;
    void onGetPaymentForm(const ApiEvent &event);
    void onDiscardOrder(const ApiEvent &event);

    Next m_next = Next::OpenForm;
    bool m_hasOpenedForm = false;
    bool m_mayReloadForm = false;
    bool m_wasSignedIn = false;
    /// By order id, the question about its payment that is asked once more after its discard.
    QHash<QString, RequestModel> m_lastQuestions;
};
