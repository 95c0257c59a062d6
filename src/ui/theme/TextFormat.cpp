/*
 * Builds the fonts of the text styles from one base font, loaded once and then copied. Warming up
 * has two halves: loadAhead fills the font database on a pool thread, while openFaces measures
 * text in the styles' fonts on the caller's thread. Both reach the base font through mainFont, so
 * either may come first.
 */
#include "ui/theme/TextFormat.h"

#include "ui/theme/AppStyles.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QResource>
#include <QSet>
#include <QThreadPool>

namespace {

constexpr int kDefaultSize = 14;

QFont loadMainFont()
{
    // By their bytes, which are used where they lie. Given a file name, Qt would copy each face twice.
    for (QDirIterator faces(QStringLiteral(":/fonts")); faces.hasNext();)
        QFontDatabase::addApplicationFontFromData(QResource(faces.next()).uncompressedData());
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(kDefaultSize);
    return font;
}

const QFont &mainFont()
{
    // The first caller loads the font; another thread arriving meanwhile blocks here until it is
    // ready.
    static const QFont font = loadMainFont();
    return font;
}

} // namespace

void TextFormat::loadAhead()
{
    QThreadPool::globalInstance()->start([] {
        mainFont();
        // Adding a face empties the font database; listing its families fills it again.
        QFontDatabase::families();
    });
}

void TextFormat::openFaces()
{
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:-");
    QSet<std::pair<int, int>> opened;
    for (const TextFormat &format : AppStyles::shared().tf) {
        // Styles that differ only in colour or alignment share a size and weight, so they are
        // measured once.
        if (opened.contains({format.size(), format.m_font.weight()}))
            continue;
        opened.insert({format.size(), format.m_font.weight()});
        const QFontMetricsF metrics(format.m_font);
        // The width is discarded; measuring is what makes Qt open the face.
        metrics.horizontalAdvance(letters);
    }
}

TextFormat::TextFormat() : m_font(mainFont()), m_color(Qt::black), m_alignment(Qt::AlignLeft | Qt::AlignVCenter) {}

TextFormat::TextFormat(int size, QColor color, QFont::Weight weight, Qt::Alignment alignment)
    : m_font(mainFont()), m_color(color), m_alignment(alignment)
{
    m_font.setPixelSize(size);
    m_font.setWeight(weight);
}

qreal TextFormat::lineHeight() const
{
    // The leading is negative: a natural spacing of 20 gives 16.
    return QFontMetricsF(m_font).lineSpacing() + kLeading;
}
