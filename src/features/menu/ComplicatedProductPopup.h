#pragma once

#include "domain/catalogue/MProduct.h"
#include "ui/popups/BasePopup.h"

/// Asks for a name and a phone number, so that the restaurant can call back with a product's price. It reports "APPLY"
/// with the product as the item and a `Contact` as the value, and stays open until the server has accepted.
class ComplicatedProductPopup : public BasePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the popup layer")
    Q_PROPERTY(QString phoneMask READ phoneMask CONSTANT)

public:
    /// As typed.
    struct Contact {
        QString name;
        QString phone;
    };

    explicit ComplicatedProductPopup(MProduct product);

    static QString phoneMask();

    Q_INVOKABLE void submit(const QString &name, const QString &phone);

private:
    MProduct m_product;
};
