/*
 * Opens alerts with translated texts and links each popup to the root handler, so a tapped button
 * arrives there as an event.
 */
#include "app/Alerts.h"

#include "core/LocalesManager.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/popups/PopupLayer.h"

void routeReportsOf(const BasePopup *popup)
{
    // The connection has no receiver object, so it lasts until the popup is destroyed.
    QObject::connect(popup, &Presenter::reported,
                     [](const CustomEvent &event) { BaseHandler::root().this_eventHandler(event); });
}

AlertPopup *createAlert(AlertPopup::Content content)
{
    auto *alert = PopupLayer::open<AlertPopup>(std::move(content));
    routeReportsOf(alert);
    return alert;
}

AlertButton alertButton(const QString &labelKey, Operations::Operation operation)
{
    return {translate(labelKey), operation};
}

AlertPopup *showNotice(const QString &titleKey, const QString &textKey, const QString &buttonKey)
{
    return createAlert({.title = translate(titleKey), .text = translate(textKey), .buttons = {alertButton(buttonKey)}});
}
