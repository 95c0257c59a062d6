#pragma once

#include "domain/order/OrderForm.h"
#include "ui/navigation/ListScreen.h"

/// The base of the courier form and the pick-up form: a list of rows above the bar that confirms. A form holds nothing
/// of the order; every keystroke goes straight into `CurrentOrder`.
class OrderFormScreen : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString cartPrice READ cartPrice NOTIFY barChanged)

public:
    /// The cart's price when the bar was last set, not the cart's of now.
    QString cartPrice() const { return m_cartPrice; }

    /// Shows the order as it is. Unlike `refresh` it applies no defaults, so an input that the guest has just emptied
    /// stays empty.
    virtual void update() = 0;
    Q_INVOKABLE void confirm_onEvent();

protected:
    OrderFormScreen(Screens::Id id, const QString &titleKey, double spaceBelowRows);

    /// Sends the order on its way, or refuses it.
    virtual void checkCurrentData() = 0;
    /// Shows the bar's texts with the cart's price of now.
    void setBarData();
    /// None: a guest who comes back sees the form from its top.
    QVariantMap screenProperties() override { return {}; }

signals:
    void barChanged();

private:
    QString m_cartPrice;
};
