#pragma once

#include "ui/popups/BasePopup.h"

/// A notice across the bottom of the screen that goes away by itself, or at a tap. The screen below stays usable.
class Toast : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Raised by showToast")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)

public:
    /// The texts come translated; `icon` is the name of a texture.
    static void showToast(const QString &text, const QString &title = {}, const QString &icon = {},
                          Scheduler::Duration delay = {});
    /// Tells the guest what a failed request's result code means. A code without a text gives an empty one.
    static void showError(const QString &resultCode);
    /// Tells the guest that a request got no readable answer.
    static void showFault();

    Toast(QString text, QString title, QString icon);

    QString text() const { return m_text; }
    QString title() const { return m_title; }
    QString icon() const { return m_icon; }

private:
    QString m_text;
    QString m_title;
    QString m_icon;
};
