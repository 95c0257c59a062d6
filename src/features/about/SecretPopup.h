#pragma once

#include "core/Config.h"
#include "ui/popups/BasePopup.h"

/// The developers' switch of the ordering server, which takes effect at the next start. It is not translated.
class SecretPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the about screen")
    Q_PROPERTY(QStringList knownServers READ knownServers CONSTANT)
    Q_PROPERTY(QString server READ server WRITE setServer NOTIFY changed)
    /// Its own colours, which no style of the theme gives: the buttons at rest and pressed, the input's ground, and the
    /// label's and the input's text.
    Q_PROPERTY(QColor buttonColor READ buttonColor CONSTANT)
    Q_PROPERTY(QColor pressedButtonColor READ pressedButtonColor CONSTANT)
    Q_PROPERTY(QColor inputColor READ inputColor CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)

public:
    SecretPopup();

    QStringList knownServers() const { return {Config::API_URL(), Config::API_DEV_URL()}; }
    QString server() const { return m_server; }
    void setServer(const QString &address);

    Q_INVOKABLE void apply();

    static QColor buttonColor() { return QColor::fromRgb(0x000000); }
    static QColor pressedButtonColor() { return QColor::fromRgb(0x474747); }
    static QColor inputColor() { return QColor::fromRgb(0xECECEC); }
    static QColor textColor() { return QColor::fromRgb(0x000000); }

signals:
    void changed();

protected:
    void reportClosed() override {}

private:
    QString m_server;
};
