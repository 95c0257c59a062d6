#pragma once

#include "ui/navigation/BaseHandler.h"

class ProductChoice;

/// Carries out the Add of a present's page.
class PresentScreenHandler : public BaseHandler {
public:
    /// A present leaves nothing to choose, so it goes into the cart at once.
    static void perform(const ProductChoice &choice);
};
