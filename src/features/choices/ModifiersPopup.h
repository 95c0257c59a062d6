#pragma once

#include "features/choices/ChoiceSheet.h"

/// Asks for the modifiers of a product. Reports `APPLY` with the copy that holds the chosen amounts as the item and 1
/// as the value.
class ModifiersPopup : public ChoiceSheet {
    Q_OBJECT

public:
    /// The sheet shows the price of one unit, so it adds one, whatever `amount` was asked for.
    explicit ModifiersPopup(const MProduct &product, int amount = 1);

    ProductAddRow bar() const override;
    void add() override;

protected:
    ListSize updateListSize() const override;
};
