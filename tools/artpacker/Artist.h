#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QMap>

class QPainter;

/// Draws the lines of a manifest; assets/art/atlas.txt describes their form. Throws on anything it cannot draw.
class Artist {
public:
    Artist(const QDir &sources, const QDir &icons);

    /// The pictures of a manifest by name, at `scale` pixels for each of its units.
    QMap<QString, QImage> draw(const QString &manifest, int scale) const;

private:
    QImage drawPicture(const QStringList &words, int scale) const;
    void drawLayer(QPainter &painter, const QStringList &words, QSizeF frame) const;
    QByteArray source(const QString &name) const;

    QDir m_sources;
    QDir m_icons;
    QMap<QString, QColor> m_colours;
};
