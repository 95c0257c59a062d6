#pragma once

#include "platform/CameraExtension.h"

/// Stands in for the camera of a simulated phone: the guest picks a picture file, starting in the pictures folder.
class FileCamera : public CameraExtension {
public:
    bool isSupported() const override;
    void requestPermission(QObject *, const PermissionCallback &callback) override { callback(true); }
    void takePicture(QObject *context, const PictureCallback &callback) override;
};
