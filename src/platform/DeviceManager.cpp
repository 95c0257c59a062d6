/*
 * Combines facts about the device with the app's configuration into one record, and keeps the push
 * registration in a document. Questions about platform, tablet and scale go to NativeDevice each
 * time, whereas the device record is a copy that changes only in `init` and `initDevice`. The
 * registration is read once, when the singleton is first used, and written back by `setFcm`.
 */
#include "platform/DeviceManager.h"

#include "core/Config.h"
#include "core/DocumentsManager.h"
#include "core/SHA.h"
#include "platform/ApplicationExtension.h"
#include "platform/NativeDevice.h"

#include <QSysInfo>

#include <algorithm>

namespace {
constexpr auto kFcmDocument = "fcm";
}

DeviceManager &DeviceManager::shared()
{
    static DeviceManager manager;
    return manager;
}

DeviceManager::DeviceManager() : m_fcm(MFcm::fromJson(DocumentsManager::shared().read(kFcmDocument).toObject())) {}

void DeviceManager::init(int stageWidth, int stageHeight)
{
    m_stageWidth = stageWidth;
    m_stageHeight = stageHeight;
    // Replaces the whole record, so the device id, system and time zone stay at their defaults
    // until `initDevice` runs.
    m_device = {.appId = Config::appId(), .appVersion = Config::appVersion()};
    Config::setDeviceAppId(m_device.appId);
}

void DeviceManager::initDevice()
{
    const ApplicationExtension &application = ApplicationExtension::shared();
    // The values are copied from ApplicationExtension's snapshot, and the time zone is that of
    // this moment. Running this before that class's `init` would record an empty brand and model.
    m_device = {.appId = Config::appId(),
                .appVersion = Config::appVersion(),
                .brand = application.brand(),
                .model = application.model(),
                .timezone = application.timezone()};
    if (isMobile()) {
        // Each brand's app on one phone gets an id of its own, and the vendor id itself stays on the phone.
        m_device.deviceId = SHA::getSHA256(m_device.appId + application.deviceId());
        m_device.os = isIos() ? "iOS" : "Android";
        m_device.osVersion = application.osVersion();
    } else {
        // There is no vendor id on a desktop, so the id follows from the app id alone and is the
        // same on every run.
        m_device.deviceId = "DSD_" + m_device.appId;
        m_device.os = QSysInfo::kernelType();
        m_device.osVersion = QSysInfo::prettyProductName();
    }
    Config::setDeviceAppId(m_device.appId);
}

// The fraction is cut off, not rounded: a density of 2.75 gives 2.
int DeviceManager::scaleFactor() const
{
    // At least 1: a density below 1 truncates to 0, and the safe insets and background divided by it would be endless.
    return std::max(1, static_cast<int>(NativeDevice::current().profile().density));
}

bool DeviceManager::isAndroid() const
{
    return NativeDevice::current().profile().platform == DeviceProfile::Platform::Android;
}

bool DeviceManager::isIos() const
{
    return NativeDevice::current().profile().platform == DeviceProfile::Platform::Ios;
}

bool DeviceManager::isTablet() const
{
    return NativeDevice::current().profile().isTablet;
}

void DeviceManager::setFcm(const QString &token, int state)
{
    // The member has to change first, because `write` stores whatever it holds.
    m_fcm = {token, state};
    write();
}

void DeviceManager::write() const
{
    DocumentsManager::shared().write(kFcmDocument, m_fcm.toJson());
}
