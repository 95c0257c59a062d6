/*
 * Keeps a table of made-up device profiles by name and installs a device that reports the chosen
 * one. The platform in the profile then decides whether that device offers push messaging.
 */
#include "platform/simulated/SimulatedDevice.h"

#include "platform/simulated/SimulatedPushService.h"

#include <QMap>

namespace {

// The stages are about 800 points high, so that the window fits a laptop's screen.
QMap<QString, DeviceProfile> profiles()
{
    using enum DeviceProfile::Platform;
    return {
        {"android",
         {.platform = Android,
          .stageSize = {390, 800},
          .density = 3,
          .statusBarHeight = 72,
          .brand = "Simulated",
          .model = "Phone",
          .osVersion = "14",
          .vendorId = "simulated-android"}},
        {"ios",
         {.platform = Ios,
          .stageSize = {375, 812},
          .density = 3,
          .insetTop = 132,
          .insetBottom = 102,
          .statusBarHeight = 132,
          .brand = "Simulated",
          .model = "Notched phone",
          .osVersion = "17.0",
          .vendorId = "simulated-ios"}},
        {"tablet",
         {.platform = Android,
          .stageSize = {640, 800},
          .density = 2,
          .statusBarHeight = 48,
          .isTablet = true,
          .brand = "Simulated",
          .model = "Tablet",
          .osVersion = "14",
          .vendorId = "simulated-tablet"}},
        {"desktop", {}},
    };
}

} // namespace

QStringList SimulatedDevice::names()
{
    // The map sorts its keys, so the order is android, desktop, ios, tablet, whatever the order in
    // the table.
    return profiles().keys();
}

bool SimulatedDevice::select(const QString &name)
{
    // Checked first, because `value` would answer an unknown name with a default profile, which
    // would then be installed. A refused name leaves the current device as it was.
    if (!names().contains(name))
        return false;
    install(std::make_unique<SimulatedDevice>(profiles().value(name)));
    return true;
}

std::unique_ptr<PushService> SimulatedDevice::makePushService() const
{
    // Callers must be ready for null here. The tablet's platform is Android, so it gets a service
    // as the phones do.
    if (m_profile.platform == DeviceProfile::Platform::Desktop)
        return nullptr;
    return std::make_unique<SimulatedPushService>();
}
