#pragma once

#include "ui/lists/RowModel.h"
#include "ui/navigation/BaseScreen.h"

/// A screen whose body is one list. It keeps the scroll position while it is covered.
class ListScreen : public BaseScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)

public:
    ListScreen(Screens::Id id, const QString &view, const ListLayout &layout,
               QList<Operations::Operation> buttons = {Operations::BACK});

    RowModel *rows() { return &m_rows; }

protected:
    /// An intent from one of the rows.
    virtual void perform(const CustomEvent &event) = 0;

    QVariantMap screenProperties() override;
    void restoreProperties() override;

private:
    RowModel m_rows;
};
