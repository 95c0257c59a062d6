#include "ui/theme/Sizes.h"

#include "platform/ApplicationExtension.h"

int Sizes::bottom()
{
    return static_cast<int>(ApplicationExtension::shared().safeInsetBottom());
}

int Sizes::statusbar()
{
    return static_cast<int>(ApplicationExtension::shared().safeInsetTop());
}
