#pragma once

#include "ui/navigation/BaseHandler.h"

/// Hands the products of a news page to the menu's add-to-cart chain.
class NewsHandler : public BaseHandler {
public:
    static void perform(const CustomEvent &event);
};
