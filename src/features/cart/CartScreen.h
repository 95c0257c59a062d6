#pragma once

#include "ui/navigation/ListScreen.h"

/// The guest's cart, over a bar with the total and the order button.
class CartScreen : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY committed)
    Q_PROPERTY(QString total READ total NOTIFY cartChanged)
    Q_PROPERTY(bool hasItems READ hasItems NOTIFY cartChanged)
    /// Presents alone make no order.
    Q_PROPERTY(bool canOrder READ canOrder NOTIFY cartChanged)

public:
    CartScreen();

    bool isEmpty() const { return m_isEmpty; }
    QString total() const;
    bool hasItems() const;
    bool canOrder() const;

    Q_INVOKABLE void order() { perform({Operations::APPLY}); }
    Q_INVOKABLE void goToMenu() { perform({Operations::MENU}); }

signals:
    void committed();

protected:
    void commitData() override;
    /// The rows follow the cart; whether the empty state shows is decided only by a commit.
    void cart_onChange() override { updateRows(); }
    void perform(const CustomEvent &event) override;
    /// The cart opens at its top whenever the guest comes back to it.
    QVariantMap screenProperties() override { return {}; }

private:
    void updateRows();

    bool m_isEmpty = false;
};
