/*
 * Looks texts up afresh on each call and relays locale changes as textsChanged.
 */
#include "ui/theme/Tr.h"

#include "core/LocalesManager.h"

QString Texts::of(const QString &key) const
{
    return LocalesManager::shared().getValue(key);
}

Tr::Tr(QObject *parent) : QObject(parent)
{
    connect(&LocalesManager::shared(), &LocalesManager::changed, this, &Tr::textsChanged);
}
