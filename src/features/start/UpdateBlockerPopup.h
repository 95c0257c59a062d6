#pragma once

#include "ui/popups/BasePopup.h"

/// Says that the owner no longer supports this version, and offers the page of a newer one.
class UpdateBlockerPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the start-up chain")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)

public:
    /// The texts are translation keys. Without an `appUrl` there is only the close button.
    UpdateBlockerPopup(QString titleKey, QString textKey, QString appUrl = {}, QString appMinVersion = {});

    QString title() const;
    QString text() const;
    QStringList labels() const;
    Q_INVOKABLE void press(int index);
    void this_backHandler() override {}

private:
    QString m_title;
    QString m_text;
    QString m_appUrl;
    QString m_appMinVersion;
};
