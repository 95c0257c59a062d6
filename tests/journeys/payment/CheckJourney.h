#pragma once

#include "support/journey/Journey.h"

/// A journey that begins on the check, with a courier order of 28.00 and 2.90 for the delivery.
class CheckJourney : public Journey {
protected:
    static inline const Target kSend = Target::key("SCREEN_CHECK_BUTTON_APPLY");
    static inline const Target kOk = Target::key("ALERT_BUTTON_OK");
    static inline const Target kWebView = Target::ofType("WebSurface");

    void reachCheck();
    /// Taps the button of this pay system.
    void choosePaySystem(int id);

    /// The order that the sandbox made last.
    QJsonObject order();
    QString textWithOrder(const QString &key);
    /// The guest has read the alert and is back at the start with an empty cart.
    void expectCheckoutOver();
};
