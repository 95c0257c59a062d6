/*
 * Creates the six parts as children of `Styles`, which deletes them with itself.
 */
#include "ui/theme/Styles.h"

Styles::Styles(QObject *parent)
    : QObject(parent), m_button(new ButtonStyles(this)), m_label(new LabelStyles(this)),
      m_screen(new ScreenStyles(this)), m_input(new InputStyles(this)), m_scalegrids(new ScaleGrids(this)),
      m_sizes(new Sizes(this))
{
}
