#pragma once

#include "platform/NativeDevice.h"

#include <QObject>

/// A phone's own facts and its status bar. Before `init`, and on a desktop, every answer is neutral: "", 0 or false.
class ApplicationExtension : public QObject {
    Q_OBJECT

public:
    static ApplicationExtension &shared();

    void init();

    QString brand() const { return m_profile.brand; }
    QString model() const { return m_profile.model; }
    QString osVersion() const { return m_profile.osVersion; }
    QString deviceId() const { return m_profile.vendorId; }
    bool hasNotch() const { return m_profile.insetTop > 0; }

    /// In points. Only iOS has a top inset: Android keeps the stage below its status bar.
    double safeInsetTop() const;
    double safeInsetBottom() const;
    /// In whole points.
    int statusbarHeight() const;

    /// Minutes of UTC minus local time, on every platform.
    int timezone() const;

    /// iOS has only two styles: any colour but black selects the light one.
    void setStatusBarColor(quint32 iosColor, quint32 androidColor);

signals:
    /// The safe-area insets are known now, or have changed.
    void insetsChanged();

private:
    ApplicationExtension() = default;

    DeviceProfile m_profile;
};
