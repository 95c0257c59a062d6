#pragma once

#include <QVariantList>

struct MPoint;

/// The icons of a point's strip of links, in a fixed order, for the addresses that it has.
class MainAboutLinksDp {
public:
    /// Of `AboutLink`.
    static QVariantList links(const MPoint &point);
};
