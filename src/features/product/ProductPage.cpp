#include "features/product/ProductPage.h"

#include "ui/theme/Sizes.h"

namespace {
/// Lets the last row scroll clear of the add bar.
constexpr int kBarRoom = 72;
} // namespace

ProductPage::ProductPage(QObject *parent)
    : QObject(parent),
      m_rows(VerticalLayoutBuilder().setHorizontalPadding(2).setPaddingBottom(kBarRoom + Sizes::bottom()).build())
{
    connect(&m_rows, &RowModel::reported, this, &ProductPage::perform);
}

void ProductPage::componentComplete()
{
    // At a refresh each page starts again from the default choice of its product.
    connect(m_screen, &PagerScreen::refreshed, this, [this] {
        m_choice = m_screen->choiceAt(m_index);
        commitData();
    });
    m_choice = m_screen->choiceAt(m_index);
    commitData();
}

void ProductPage::add()
{
    m_screen->add(m_choice);
    commitData();
}

void ProductPage::perform(const CustomEvent &event)
{
    m_choice.perform(event);
    commitData();
}

void ProductPage::commitData()
{
    m_rows.setRows(m_screen->pageRows(m_choice));
    m_bar = m_screen->pageBar(m_choice);
    emit barChanged();
}
