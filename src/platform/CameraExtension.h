#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

class QObject;

/// The device's camera. Each call answers at most once, and only while `context` lives. Until a camera is installed,
/// there is none.
class CameraExtension {
public:
    using PermissionCallback = std::function<void(bool isGranted)>;
    /// Gets the bytes of a picture file. It is not called when the guest cancels.
    using PictureCallback = std::function<void(const QByteArray &file)>;

    virtual ~CameraExtension() = default;

    static CameraExtension &shared() { return *installed(); }
    static void install(std::unique_ptr<CameraExtension> extension) { installed() = std::move(extension); }

    virtual bool isSupported() const { return false; }
    /// Asks the guest only if that has not been done yet.
    virtual void requestPermission(QObject * /*context*/, const PermissionCallback &) {}
    virtual void takePicture(QObject * /*context*/, const PictureCallback &) {}

private:
    static std::unique_ptr<CameraExtension> &installed()
    {
        static auto extension = std::make_unique<CameraExtension>();
        return extension;
    }
};
