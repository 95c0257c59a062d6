#pragma once

#include "platform/NativeDevice.h"

#include <QStringList>

/// Plays a phone or a tablet on a desktop, so that the paths meant for them can run and be tested there.
class SimulatedDevice : public NativeDevice {
public:
    /// "android", "ios", "tablet" and "desktop".
    static QStringList names();
    /// Makes the named device the current one. False for an unknown name.
    static bool select(const QString &name);

    explicit SimulatedDevice(DeviceProfile profile) : m_profile(std::move(profile)) {}

    DeviceProfile profile() const override { return m_profile; }
    std::unique_ptr<PushService> makePushService() const override;

private:
    DeviceProfile m_profile;
};
