#pragma once

#include "ui/lists/RowModel.h"
#include "ui/navigation/StackScreen.h"

/// The choice among the holder's restaurants. The guest leaves it only by choosing.
class PlacesScreen : public StackScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    PlacesScreen();

    RowModel *rows() { return &m_rows; }

protected:
    void commitData() override;

private:
    RowModel m_rows;
};
