#pragma once

#include "ui/navigation/ListScreen.h"

/// The cart as the server has priced it, the choice of how to pay, and the button that sends the order.
class CheckScreen : public ListScreen {
public:
    CheckScreen();

    /// While the guest types the change, the input keeps the text even where it equals a preset.
    bool isTypingChange() const { return m_isTypingChange; }
    void setTypingChange(bool isTyping) { m_isTypingChange = isTyping; }

protected:
    void commitData() override;
    void perform(const CustomEvent &event) override;
    /// None: a guest who comes back sees the receipt from its top.
    QVariantMap screenProperties() override { return {}; }

private:
    bool m_isTypingChange = false;
};
