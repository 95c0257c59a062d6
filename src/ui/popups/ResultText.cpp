#include "ui/popups/ResultText.h"

#include "core/LocalesManager.h"

QString resultText(const QString &key)
{
    const QString text = LocalesManager::shared().getValue(key);
    return text.isEmpty() ? LocalesManager::shared().getValue("TOAST_FAULT_ERROR") : text;
}

QString shownText(const QString &keyOrText)
{
    const QString text = LocalesManager::shared().getValue(keyOrText);
    return text.isEmpty() ? keyOrText : text;
}
