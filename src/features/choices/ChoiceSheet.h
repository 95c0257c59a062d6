/*
 * Runs a sheet from one `ProductChoice`. An event that a row reports goes to the choice, the
 * provider then makes all rows anew from it, and `barChanged` has QML read `bar` again. A subclass
 * supplies the provider, the bar, the list size and what `add` does.
 */
#pragma once

#include "features/choices/ChoiceDp.h"
#include "features/choices/PageRows.h"
#include "features/choices/ProductChoice.h"
#include "ui/lists/RowModel.h"
#include "ui/popups/BasePopup.h"

/// A bottom sheet that settles one open question about a product on its way from a list into the cart.
class ChoiceSheet : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the popup layer")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool asksForModifiers READ asksForModifiers CONSTANT)
    Q_PROPERTY(RowModel *rows READ rows CONSTANT)
    Q_PROPERTY(ProductAddRow bar READ bar NOTIFY barChanged)
    Q_PROPERTY(int listHeight READ listHeight NOTIFY stageHeightChanged)
    Q_PROPERTY(bool listScrolls READ listScrolls NOTIFY stageHeightChanged)

public:
    // Can be constant, because it comes from `product()`, which stays the same when another
    // variant is chosen.
    QString title() const;
    bool asksForModifiers() const { return id() == Screens::POPUP_MODIFIERS; }
    RowModel *rows() { return &m_rows; }
    virtual ProductAddRow bar() const = 0;
    // Computed on each read; QML reads it again only when the stage height changes.
    int listHeight() const { return updateListSize().height; }
    bool listScrolls() const { return updateListSize().scrolls; }

    /// The Add button.
    Q_INVOKABLE virtual void add() = 0;

signals:
    void barChanged();

protected:
    using Provider = Rows (*)(const ProductChoice &);

    ChoiceSheet(Screens::Id id, ProductChoice choice, Provider provider);

    const ProductChoice &choice() const { return m_choice; }
    const Rows &rowList() const { return m_rows.rows(); }
    virtual ListSize updateListSize() const = 0;

private:
    ProductChoice m_choice;
    RowModel m_rows;
};
