#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// How the texts of one style are drawn.
class TextFormat {
    Q_GADGET
    QML_VALUE_TYPE(textFormat)
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(int size READ size CONSTANT)
    Q_PROPERTY(int leading READ leading CONSTANT)
    Q_PROPERTY(qreal lineHeight READ lineHeight CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(int horizontalAlignment READ horizontalAlignment CONSTANT)
    Q_PROPERTY(int verticalAlignment READ verticalAlignment CONSTANT)

public:
    TextFormat();
    TextFormat(int size, QColor color, QFont::Weight weight, Qt::Alignment alignment);

    /// Loads the faces and the system's font configuration on a thread, so that the first text need not wait for them.
    static void loadAhead();
    /// Opens, on the calling thread, the faces at every size and weight that the styles use, with the letters and
    /// digits of the built-in texts, so that the first screens lay out their texts without opening them.
    static void openFaces();

    QFont font() const { return m_font; }
    int size() const { return m_font.pixelSize(); }
    /// Extra space between lines, in points.
    int leading() const { return kLeading; }
    /// From one line to the next: the font's natural spacing and the leading.
    qreal lineHeight() const;
    QColor color() const { return m_color; }
    int horizontalAlignment() const { return m_alignment & Qt::AlignHorizontal_Mask; }
    int verticalAlignment() const { return m_alignment & Qt::AlignVertical_Mask; }

    bool operator==(const TextFormat &) const = default;

private:
    static constexpr int kLeading = -4;

    QFont m_font;
    QColor m_color;
    Qt::Alignment m_alignment;
};
