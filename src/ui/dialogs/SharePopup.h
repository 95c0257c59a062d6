#pragma once

#include "ui/popups/BasePopup.h"

/// What a simulated phone shows in place of a share sheet: the text, and a button that copies it.
class SharePopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through ShareExtension")
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString copyLabel READ copyLabel CONSTANT)

public:
    explicit SharePopup(QString text);

    QString text() const { return m_text; }
    /// A phone's share sheet speaks the phone's language, so the stand-in brings its own two texts.
    static QString copyLabel();
    Q_INVOKABLE void copy();

private:
    QString m_text;
};
