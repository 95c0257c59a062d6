/*
 * Reads the safe-area insets from the shared application extension, cutting fractions off (20.5
 * gives 20), and passes its change signal on to bindings.
 */
#include "ui/theme/Sizes.h"

#include "platform/ApplicationExtension.h"

Sizes::Sizes(QObject *parent) : QObject(parent)
{
    connect(&ApplicationExtension::shared(), &ApplicationExtension::insetsChanged, this, &Sizes::insetsChanged);
}

int Sizes::bottom()
{
    return static_cast<int>(ApplicationExtension::shared().safeInsetBottom());
}

int Sizes::statusbar()
{
    return static_cast<int>(ApplicationExtension::shared().safeInsetTop());
}
