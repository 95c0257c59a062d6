#pragma once

#include "features/choices/PageRows.h"
#include "features/choices/ProductChoice.h"
#include "features/product/ProductDp.h"
#include "ui/lists/RowModel.h"
#include "ui/navigation/BaseScreen.h"

/// Products side by side, one page each, opened at the one whose id is the screen's data. Only the pages near the view
/// exist; a page that is made again starts from its product's default choice.
class PagerScreen : public BaseScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(int pageCount READ pageCount NOTIFY built)
    Q_PROPERTY(bool holdsPresents READ holdsPresents CONSTANT)
    Q_PROPERTY(int page MEMBER m_page NOTIFY pageChanged)

public:
    explicit PagerScreen(Screens::Id id);

    int pageCount() const { return static_cast<int>(m_productIds.size()); }
    bool holdsPresents() const { return id() == Screens::PRESENT; }
    /// The default choice of the product on `page`.
    ProductChoice choiceAt(int page) const;

    /// The Add button of a page.
    virtual void add(ProductChoice &choice) = 0;
    virtual Rows pageRows(const ProductChoice &choice) const = 0;
    virtual ProductAddRow pageBar(const ProductChoice &choice) const = 0;

signals:
    void pageChanged();
    /// Asks the pages to read the stores again.
    void refreshed();

protected:
    virtual PagerPages pages(int tapped) const = 0;
    /// What a page starts with.
    virtual ProductChoice firstChoice(const MProduct &product) const = 0;

    void commitData() override;
    QVariantMap screenProperties() override;
    void restoreProperties() override;

private:
    void listPages();

    QList<int> m_productIds;
    int m_page = 0;
};
