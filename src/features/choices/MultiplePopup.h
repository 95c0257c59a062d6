#pragma once

#include "features/choices/ChoiceSheet.h"

/// Asks which variant of a product the guest wants. Reports `APPLY` with the variant's catalogue record as the item.
class MultiplePopup : public ChoiceSheet {
    Q_OBJECT

public:
    explicit MultiplePopup(const MProduct &product);

    ProductAddRow bar() const override;
    void add() override;

protected:
    ListSize updateListSize() const override;
};
