#pragma once

#include "ui/navigation/ListScreen.h"

/// The page of one news item, with the products that it offers. Its data is the item's id.
class NewsScreen : public ListScreen {
public:
    NewsScreen();

protected:
    void commitData() override;
    void perform(const CustomEvent &event) override;
};
