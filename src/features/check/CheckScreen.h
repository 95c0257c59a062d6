#pragma once

#include "ui/navigation/ListScreen.h"

/// The cart as the server has priced it, the choice of how to pay, and the button that sends the order.
class CheckScreen : public ListScreen {
public:
    CheckScreen();

    /// Typing leaves the change row as it stands but for the text, so that the input keeps it even where it equals a
    /// preset. The next refresh selects that preset.
    void showTypedChange(const QString &text);

protected:
    void commitData() override;
    void perform(const CustomEvent &event) override;
    /// None: a guest who comes back sees the receipt from its top.
    QVariantMap screenProperties() override { return {}; }
};
