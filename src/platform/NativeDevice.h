#pragma once

#include <QSize>
#include <QString>

#include <memory>

class PushService;

/// What a device says about itself. The defaults describe a desktop.
struct DeviceProfile {
    enum class Platform { Desktop, Android, Ios };

    Platform platform = Platform::Desktop;
    /// In points.
    QSize stageSize{420, 800};
    /// Device pixels per point.
    double density = 1;
    /// What a display cutout or the home indicator takes, in device pixels.
    int insetTop = 0;
    int insetBottom = 0;
    /// In device pixels; 0 where the app draws under no status bar.
    int statusBarHeight = 0;
    bool isTablet = false;
    QString brand;
    QString model;
    QString osVersion;
    /// The same for all apps of one maker on one device. It is never sent as it is.
    QString vendorId;
};

/// The device that the app runs on. A port to a phone derives from this; the base class is a plain desktop.
class NativeDevice {
public:
    virtual ~NativeDevice() = default;

    static NativeDevice &current();
    /// Called once, before anything asks about the device.
    static void install(std::unique_ptr<NativeDevice> device);

    virtual DeviceProfile profile() const { return {}; }
    /// Null where push messages are not supported.
    virtual std::unique_ptr<PushService> makePushService() const;
    /// iOS only.
    virtual void setStatusBarLight(bool /*isLight*/) {}
    /// Android only.
    virtual void setStatusBarColor(quint32 /*rgb*/) {}
    /// iOS only.
    virtual void excludeFromBackup(const QString & /*path*/) {}
};
