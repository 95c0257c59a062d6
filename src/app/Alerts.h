#pragma once

#include "ui/popups/AlertPopup.h"

/// Hands what a popup reports to the event router.
void routeReportsOf(const BasePopup *popup);

/// Opens an alert whose buttons reach the event router.
AlertPopup *createAlert(AlertPopup::Content content);

AlertButton alertButton(const QString &labelKey, Operations::Operation operation = Operations::DESTROY);

/// An alert with one button that only closes it. A key that has no text shows as an empty title or text.
AlertPopup *showNotice(const QString &titleKey, const QString &textKey,
                       const QString &buttonKey = QStringLiteral("ALERT_BUTTON_DESTROY"));
