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
    connect(m_screen, &PagerScreen::refreshed, this, &ProductPage::commitData);
    commitData();
}

void ProductPage::add()
{
    ProductChoice choice = m_screen->choiceAt(m_index);
    m_screen->add(choice);
    m_screen->keepChoice(m_index, choice);
    commitData();
}

void ProductPage::perform(const CustomEvent &event)
{
    ProductChoice choice = m_screen->choiceAt(m_index);
    choice.perform(event);
    m_screen->keepChoice(m_index, choice);
    commitData();
}

void ProductPage::commitData()
{
    const ProductChoice choice = m_screen->choiceAt(m_index);
    m_rows.setRows(m_screen->pageRows(choice));
    m_bar = m_screen->pageBar(choice);
    emit barChanged();
}
