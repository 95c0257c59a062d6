#include "ui/theme/TextFormat.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace {

constexpr int kDefaultSize = 14;
constexpr int kLineGap = 4;

QFont loadMainFont()
{
    for (QDirIterator faces(QStringLiteral(":/fonts")); faces.hasNext();)
        QFontDatabase::addApplicationFont(faces.next());
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(kDefaultSize);
    return font;
}

const QFont &mainFont()
{
    static const QFont font = loadMainFont();
    return font;
}

} // namespace

TextFormat::TextFormat() : m_font(mainFont()), m_color(Qt::black), m_alignment(Qt::AlignLeft | Qt::AlignVCenter) {}

TextFormat::TextFormat(int size, QColor color, QFont::Weight weight, Qt::Alignment alignment)
    : m_font(mainFont()), m_color(color), m_alignment(alignment)
{
    m_font.setPixelSize(size);
    m_font.setWeight(weight);
}

int TextFormat::lineHeight() const
{
    return size() + kLineGap;
}
