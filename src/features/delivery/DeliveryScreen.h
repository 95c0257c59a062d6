#pragma once

#include "ui/navigation/ListScreen.h"

/// The choice between courier and pick-up, on the way from the cart or at start. It reports "APPLY" with the
/// `MDelivery` as the item.
class DeliveryScreen : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool isAtStart READ isAtStart NOTIFY isAtStartChanged)

public:
    DeliveryScreen();

    /// Whether the holder asks for the delivery type at start: then the screen lists the holder's types on its own
    /// background. Decided at each fill.
    bool isAtStart() const { return m_atStart; }

    /// Set once the start has asked for the delivery type: from then on the screen shows no header button.
    static inline bool disableButtons = false;

signals:
    void isAtStartChanged();

protected:
    void commitData() override;
    void perform(const CustomEvent &event) override;

private:
    bool m_atStart = false;
};
