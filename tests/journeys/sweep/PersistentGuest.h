#pragma once

#include "support/journey/Journey.h"

class AlertPopup;

/// A guest who wants a pizza and follows no script: from the first start through sign-in to a card payment, each step
/// is whatever the screen asks for. It fails the test when a spinner stays, when something has to be done again
/// although nothing said that it failed, and when the sandbox holds more orders than were sent.
class PersistentGuest : public Journey {
public:
    /// A web page with this title is one that the guest takes for broken.
    static inline const QString kErrorPageTitle = "Bad gateway";

protected:
    /// The token expires before the order is sent, so that its renewal is part of the journey.
    void orderAndPayByCard(const QString &smsCode = Sandbox::kSmsCode);

private:
    void waitForTheApp();
    void react();
    void answer(const AlertPopup &alert);
    void actOn(Screens::Id screen);
    void leaveHome();
    void addPizza();
    void confirmAddress();
    void sendOrder();
    void payOnBankPage();

    void read(const QString &message);
    /// Notes a step that costs an exchange with the server.
    void attempt(const QString &step);
    bool isBankFormDrawn() const;

    QString m_smsCode;
    QStringList m_story;
    qsizetype m_toastsRead = 0;
    /// The steps attempted since the last message.
    QStringList m_unanswered;
    int m_ordersSent = 0;
    bool m_hasFilledAddress = false;
    bool m_isToldPaid = false;
};
