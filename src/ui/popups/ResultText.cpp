/*
 * Treats an empty translation as a missing one and translates the general key instead.
 */
#include "ui/popups/ResultText.h"

#include "core/LocalesManager.h"

QString resultText(const QString &key)
{
    const QString text = translate(key);
    return text.isEmpty() ? translate("TOAST_FAULT_ERROR") : text;
}
