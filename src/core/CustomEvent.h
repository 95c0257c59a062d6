#pragma once

#include "core/Operations.h"
#include "core/Screens.h"

#include <QVariant>

/// One intent of the guest, on its way from a row, a screen or a popup to a handler or to the root; or a report of
/// the picture queue to the one that asked for a picture.
struct CustomEvent {
    /// An intent, with the fields below.
    static inline const QString EVENT = QStringLiteral("customEvent");
    /// Opens or closes the side drawer; no field counts.
    static inline const QString TOGGLE_MENU = QStringLiteral("toggleMenu");
    /// A report of the picture queue; `value` is its record (see `CacheEvent`).
    static inline const QString CACHE = QStringLiteral("cache");

    Operations::Operation operation = Operations::NONE;
    /// The sender. Rows leave it out.
    Screens::Id screen = Screens::NONE;
    /// The subject: a row's record, a product, a language, an order.
    QVariant item;
    /// What goes with it: a change of amount, a position, a typed text, an outcome.
    QVariant value;
    QString type = EVENT;
    /// The browser screen's mode when it tells a bank page's outcome (`SCREEN_TYPE_PAY`); otherwise `NONE`.
    Screens::Id screenType = Screens::NONE;
};
