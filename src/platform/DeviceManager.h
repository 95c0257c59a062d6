#pragma once

#include "platform/MDevice.h"

/// Tells the rest of the app what it runs on, and keeps the records that describe the installation to the server.
class DeviceManager {
public:
    // The values of `isConnectedNetwork`.
    static constexpr int kNetworkNone = 0;
    static constexpr int kNetworkReachable = 1;
    static constexpr int kNetworkCellular = 2;
    static constexpr int kNetworkUnknown = 3;

    static DeviceManager &shared();

    /// Takes the stage size in points, and starts the device record with the application's id and version.
    void init(int stageWidth, int stageHeight);
    /// Fills the device record. ApplicationExtension has to be initialised first.
    void initDevice();

    int stageWidth() const { return m_stageWidth; }
    int stageHeight() const { return m_stageHeight; }
    /// Whole device pixels per point.
    int scaleFactor() const;

    bool isAndroid() const;
    bool isIos() const;
    bool isMobile() const { return isAndroid() || isIos(); }
    bool isDesktop() const { return !isMobile(); }
    bool isTablet() const;

    const MDevice &device() const { return m_device; }

    const MFcm &fcm() const { return m_fcm; }
    /// Stored at once, for the next run.
    void setFcm(const QString &token, int state);
    /// Stores the push registration.
    void write() const;

    /// Kept up to date by NetworkExtension.
    int isConnectedNetwork() const { return m_network; }
    void setIsConnectedNetwork(int state) { m_network = state; }

private:
    DeviceManager();

    int m_stageWidth = 0;
    int m_stageHeight = 0;
    int m_network = kNetworkNone;
    MDevice m_device;
    MFcm m_fcm;
};
