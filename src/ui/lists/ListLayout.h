#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqml.h>

#include <cmath>

/// How a list spaces its rows. Rows fill the list across, and each has its own length.
struct ListLayout {
    Q_GADGET
    QML_VALUE_TYPE(listLayout)
    Q_PROPERTY(bool isVertical MEMBER isVertical)
    Q_PROPERTY(bool useVirtualLayout MEMBER useVirtualLayout)
    Q_PROPERTY(double gap MEMBER gap)
    Q_PROPERTY(double firstGap MEMBER firstGap)
    Q_PROPERTY(double lastGap MEMBER lastGap)
    Q_PROPERTY(double paddingTop MEMBER paddingTop)
    Q_PROPERTY(double paddingRight MEMBER paddingRight)
    Q_PROPERTY(double paddingBottom MEMBER paddingBottom)
    Q_PROPERTY(double paddingLeft MEMBER paddingLeft)
    Q_PROPERTY(QString horizontalAlign MEMBER horizontalAlign)
    Q_PROPERTY(QString verticalAlign MEMBER verticalAlign)
    Q_PROPERTY(bool hasVariableItemDimensions MEMBER hasVariableItemDimensions)

public:
    bool isVertical = true;
    /// Whether only the rows near the view exist. A short list that must know its full length turns it off.
    bool useVirtualLayout = true;
    double gap = 0;
    /// After the first row and before the last one; NaN for the usual gap.
    double firstGap = NAN;
    double lastGap = NAN;
    double paddingTop = 0;
    double paddingRight = 0;
    double paddingBottom = 0;
    double paddingLeft = 0;
    /// "justify", "center", "left" or "right"; across a vertical list rows are justified.
    QString horizontalAlign = QStringLiteral("justify");
    /// "top", "middle", "bottom" or "justify".
    QString verticalAlign = QStringLiteral("top");
    /// Whether each row is measured by itself, as rows of different kinds are.
    bool hasVariableItemDimensions = true;

    bool operator==(const ListLayout &other) const
    {
        const auto sameGap = [](double one, double other) {
            return one == other || (std::isnan(one) && std::isnan(other));
        };
        return isVertical == other.isVertical && useVirtualLayout == other.useVirtualLayout && gap == other.gap &&
               sameGap(firstGap, other.firstGap) && sameGap(lastGap, other.lastGap) && paddingTop == other.paddingTop &&
               paddingRight == other.paddingRight && paddingBottom == other.paddingBottom &&
               paddingLeft == other.paddingLeft && horizontalAlign == other.horizontalAlign &&
               verticalAlign == other.verticalAlign && hasVariableItemDimensions == other.hasVariableItemDimensions;
    }
};

/// Makes a `ListLayout` in one expression. A later setter overrides an earlier one, also after `build`, which hands out
/// the builder's own layout.
template <bool isVertical>
class ListLayoutBuilder {
public:
    ListLayoutBuilder &setGap(double gap) { return set(&ListLayout::gap, gap); }
    ListLayoutBuilder &setFirstGap(double gap) { return set(&ListLayout::firstGap, gap); }
    ListLayoutBuilder &setLastGap(double gap) { return set(&ListLayout::lastGap, gap); }
    ListLayoutBuilder &setPadding(double all) { return setVerticalPadding(all).setHorizontalPadding(all); }
    ListLayoutBuilder &setVerticalPadding(double both) { return setPaddingTop(both).setPaddingBottom(both); }
    ListLayoutBuilder &setHorizontalPadding(double both) { return setPaddingLeft(both).setPaddingRight(both); }
    ListLayoutBuilder &setPaddingTop(double top) { return set(&ListLayout::paddingTop, top); }
    ListLayoutBuilder &setPaddingRight(double right) { return set(&ListLayout::paddingRight, right); }
    ListLayoutBuilder &setPaddingBottom(double bottom) { return set(&ListLayout::paddingBottom, bottom); }
    ListLayoutBuilder &setPaddingLeft(double left) { return set(&ListLayout::paddingLeft, left); }
    ListLayoutBuilder &setHorizontalAlign(const QString &align) { return set(&ListLayout::horizontalAlign, align); }
    ListLayoutBuilder &setVerticalAlign(const QString &align) { return set(&ListLayout::verticalAlign, align); }
    ListLayoutBuilder &useVirtualLayout(bool isOn) { return set(&ListLayout::useVirtualLayout, isOn); }
    // The two builders name this setter differently.
    ListLayoutBuilder &setVariableItemDimensions(bool isOn) requires isVertical
    {
        return set(&ListLayout::hasVariableItemDimensions, isOn);
    }
    ListLayoutBuilder &hasVariableItemDimensions(bool isOn) requires(!isVertical)
    {
        return set(&ListLayout::hasVariableItemDimensions, isOn);
    }

    ListLayout &build() { return m_layout; }

private:
    template <typename T>
    ListLayoutBuilder &set(T ListLayout::*field, T value)
    {
        m_layout.*field = value;
        return *this;
    }

    ListLayout m_layout{.isVertical = isVertical};
};

using VerticalLayoutBuilder = ListLayoutBuilder<true>;
using HorizontalLayoutBuilder = ListLayoutBuilder<false>;
