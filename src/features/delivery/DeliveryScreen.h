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

    /// At start the screen is the root, so it has no way back.
    static bool isAtStart();

protected:
    void commitData() override;
    void perform(const CustomEvent &event) override;
};
