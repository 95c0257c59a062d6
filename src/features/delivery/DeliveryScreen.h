#pragma once

#include "ui/navigation/ListScreen.h"

/// The choice between courier and pick-up, on the way from the cart or at start. It reports "APPLY" with the
/// `MDelivery` as the item.
class DeliveryScreen : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool isAtStart READ isAtStart CONSTANT)

public:
    DeliveryScreen();

    /// Whether the screen is the start's choice of the delivery type, before an owner is chosen.
    static bool isAtStart();

    /// Set once the start has asked for the delivery type: from then on the screen shows no header button.
    static inline bool disableButtons = false;

protected:
    void commitData() override;
    void perform(const CustomEvent &event) override;
};
