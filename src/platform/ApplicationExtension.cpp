/*
 * Answers from a snapshot of the device's profile that `init` takes, so a later change of the
 * device shows only after another `init`. Sizes in the snapshot are device pixels, and `toPoints`
 * divides them by DeviceManager's whole scale factor.
 */
#include "platform/ApplicationExtension.h"

#include "core/AppManager.h"
#include "core/DocumentsManager.h"
#include "platform/DeviceManager.h"

namespace {

using Platform = DeviceProfile::Platform;

constexpr int kPlainStatusBarPixels = 20;

double toPoints(double pixels)
{
    return pixels / DeviceManager::shared().scaleFactor();
}

} // namespace

ApplicationExtension &ApplicationExtension::shared()
{
    static ApplicationExtension extension;
    return extension;
}

void ApplicationExtension::init()
{
    m_profile = NativeDevice::current().profile();
    if (m_profile.platform == Platform::Ios) {
        // The device is looked up on each call, not captured, so the excluder goes to whichever
        // one is installed by then.
        DocumentsManager::shared().setBackupExcluder(
            [](const QString &path) { NativeDevice::current().excludeFromBackup(path); });
    }
    // Comes after the profile is stored, so that a listener that reads the insets gets the new
    // values.
    emit insetsChanged();
}

double ApplicationExtension::safeInsetTop() const
{
    if (m_profile.platform != Platform::Ios || m_profile.insetTop <= kPlainStatusBarPixels)
        return 0;
    return toPoints(m_profile.insetTop - kPlainStatusBarPixels);
}

double ApplicationExtension::safeInsetBottom() const
{
    return toPoints(m_profile.insetBottom);
}

int ApplicationExtension::statusbarHeight() const
{
    // The fraction is dropped: 50 pixels at a scale factor of 3 give 16.
    return int(toPoints(m_profile.statusBarHeight));
}

int ApplicationExtension::timezone() const
{
    // Qt counts seconds east of UTC, so the sign is turned: two hours ahead is 7200 and gives
    // -120.
    return -AppManager::shared().now().offsetFromUtc() / 60;
}

void ApplicationExtension::setStatusBarColor(quint32 iosColor, quint32 androidColor)
{
    if (m_profile.platform == Platform::Ios)
        NativeDevice::current().setStatusBarLight(iosColor > 0);
    else if (m_profile.platform == Platform::Android)
        NativeDevice::current().setStatusBarColor(androidColor);
}
