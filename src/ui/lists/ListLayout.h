#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// How a list spaces its rows. Rows fill the list across, and each has its own length.
struct ListLayout {
    Q_GADGET
    QML_VALUE_TYPE(listLayout)
    Q_PROPERTY(bool isVertical MEMBER isVertical)
    Q_PROPERTY(bool useVirtualLayout MEMBER useVirtualLayout)
    Q_PROPERTY(double gap MEMBER gap)
    Q_PROPERTY(double paddingTop MEMBER paddingTop)
    Q_PROPERTY(double paddingRight MEMBER paddingRight)
    Q_PROPERTY(double paddingBottom MEMBER paddingBottom)
    Q_PROPERTY(double paddingLeft MEMBER paddingLeft)

public:
    bool isVertical = true;
    /// Whether only the rows near the view exist. A short list that must know its full length turns it off.
    bool useVirtualLayout = true;
    double gap = 0;
    double paddingTop = 0;
    double paddingRight = 0;
    double paddingBottom = 0;
    double paddingLeft = 0;

    bool operator==(const ListLayout &) const = default;
};

/// Makes a `ListLayout` in one expression. A later setter overrides an earlier one.
template <bool isVertical>
class ListLayoutBuilder {
public:
    ListLayoutBuilder &setGap(double gap) { return set(&ListLayout::gap, gap); }
    ListLayoutBuilder &setPadding(double all) { return setVerticalPadding(all).setHorizontalPadding(all); }
    ListLayoutBuilder &setVerticalPadding(double both) { return setPaddingTop(both).setPaddingBottom(both); }
    ListLayoutBuilder &setHorizontalPadding(double both) { return setPaddingLeft(both).setPaddingRight(both); }
    ListLayoutBuilder &setPaddingTop(double top) { return set(&ListLayout::paddingTop, top); }
    ListLayoutBuilder &setPaddingRight(double right) { return set(&ListLayout::paddingRight, right); }
    ListLayoutBuilder &setPaddingBottom(double bottom) { return set(&ListLayout::paddingBottom, bottom); }
    ListLayoutBuilder &setPaddingLeft(double left) { return set(&ListLayout::paddingLeft, left); }
    ListLayoutBuilder &useVirtualLayout(bool isOn) { return set(&ListLayout::useVirtualLayout, isOn); }

    ListLayout build() const { return m_layout; }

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
