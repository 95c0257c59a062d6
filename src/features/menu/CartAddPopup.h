#pragma once

#include "ui/popups/BasePopup.h"

/// The banner under the app bar that names the product just added. It replaces the one before it and goes away by
/// itself; the screen below stays usable.
class CartAddPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the popup layer")
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    /// `productName` is a translation key.
    explicit CartAddPopup(const QString &productName);

    QString text() const { return m_text; }

protected:
    void reportClosed() override {}

private:
    QString m_text;
};
