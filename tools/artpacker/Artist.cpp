/*
 * Draws pictures from text manifests in which a line gives a name, a size and one or more SVG
 * layers. The constructor reads the table of colours, draw() goes through the manifest,
 * drawPicture() makes one image and drawLayer() adds each layer in its turn, later ones on top.
 * Bad input ends the work with a std::runtime_error that names the word or file at fault.
 */
#include "Artist.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <stdexcept>

namespace {

const QString kIconPrefix = QStringLiteral("icon/");

void require(bool condition, const QString &complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "cannot read " + path);
    return file.readAll();
}

/// The words of each line that is neither empty nor a comment.
QList<QStringList> table(const QString &path)
{
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(contents(path)).split('\n')) {
        // Turns tabs and runs of spaces into single spaces, so the split gives no empty words, and
        // a kept row has at least one.
        const QString text = line.simplified();
        if (!text.isEmpty() && !text.startsWith('#'))
            rows.append(text.split(' '));
    }
    return rows;
}

} // namespace

Artist::Artist(const QDir &sources, const QDir &icons) : m_sources(sources), m_icons(icons)
{
    for (const QStringList &row : table(sources.filePath("colours.txt")))
        m_colours.insert(row.first(), QColor(row.last()));
}

QMap<QString, QImage> Artist::draw(const QString &manifest, int scale) const
{
    QMap<QString, QImage> pictures;
    // A line such as "badge 48x32 disc red + star size=12 at=10,-4" gives a name, a frame and two
    // layers.
    for (const QStringList &row : table(m_sources.filePath(manifest))) {
        require(row.size() > 2, row.first() + " needs a size and a layer");
        require(!pictures.contains(row.first()), row.first() + " is listed twice");
        pictures.insert(row.first(), drawPicture(row.mid(1), scale));
    }
    return pictures;
}

QImage Artist::drawPicture(const QStringList &words, int scale) const
{
    // A part that is missing or no number becomes 0, so "48" and "48xy" are both refused by the
    // check below.
    const QSize frame(words.first().section('x', 0, 0).toInt(), words.first().section('x', 1).toInt());
    require(!frame.isEmpty(), words.first() + " is not a size");

    QImage image(frame * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Scaled first, so that layers are placed in the units of the manifest. A frame of 48 by 32 at
    // scale 2 has 96 by 64 pixels and its origin at pixel 48, 32.
    painter.scale(scale, scale);
    painter.translate(frame.width() / 2.0, frame.height() / 2.0);
    for (const QString &layer : words.mid(1).join(' ').split(" + "))
        drawLayer(painter, layer.split(' '), frame);
    return image;
}

void Artist::drawLayer(QPainter &painter, const QStringList &words, QSizeF frame) const
{
    QColor colour = Qt::black;
    double width = 0;
    // Undone at the end, so the next layer starts from the centre again, unturned and opaque.
    painter.save();
    // Moves and turns add up in the order they are written: "at=10,0 turn=90" moves right and then
    // turns, while "turn=90 at=10,0" moves down.
    for (const QString &word : words.mid(1)) {
        const QString value = word.section('=', 1);
        if (word.startsWith("size="))
            width = value.toDouble();
        else if (word.startsWith("at="))
            painter.translate(value.section(',', 0, 0).toDouble(), value.section(',', 1).toDouble());
        else if (word.startsWith("turn="))
            painter.rotate(value.toDouble());
        else
            colour = m_colours.value(word);
        // An unknown name yields an invalid colour. Other words leave the colour as it was, so
        // they pass.
        require(colour.isValid(), word + " is not a colour");
    }

    // name() gives #rrggbb without the alpha, which is applied through the painter's opacity
    // instead.
    QSvgRenderer svg(source(words.first()).replace("currentColor", colour.name().toLatin1()));
    require(svg.isValid(), words.first() + " is not valid SVG");
    const QSizeF drawn = svg.viewBoxF().size();
    // A width keeps the proportions of the drawing: a view box of 24 by 12 with size=48 becomes 48
    // by 24. Without one the layer takes the size of the frame.
    const QSizeF size = width > 0 ? drawn * (width / drawn.width()) : frame;
    painter.setOpacity(colour.alphaF());
    svg.render(&painter, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
    painter.restore();
}

QByteArray Artist::source(const QString &name) const
{
    const QString file = name + ".svg";
    // "icon/star" is read as star.svg from the icons, and a name without the prefix from the
    // sources.
    return contents(name.startsWith(kIconPrefix) ? m_icons.filePath(file.mid(kIconPrefix.size()))
                                                 : m_sources.filePath(file));
}
