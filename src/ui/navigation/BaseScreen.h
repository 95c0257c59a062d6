#pragma once

#include "ui/navigation/StackScreen.h"

#include <QColor>

/// A stacked screen with an app bar: a title or the owner's logo, and the back, menu and cart buttons.
class BaseScreen : public StackScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString title READ title NOTIFY headerChanged)
    Q_PROPERTY(QString logo READ logo NOTIFY headerChanged)
    Q_PROPERTY(bool hasBack READ hasBack NOTIFY headerChanged)
    Q_PROPERTY(bool hasMenu READ hasMenu NOTIFY headerChanged)
    Q_PROPERTY(bool hasCart READ hasCart NOTIFY headerChanged)
    /// `BACK` and `MENU`, in the order in which they were given: the buttons of the app bar's left side.
    Q_PROPERTY(QList<int> leftButtons READ leftButtons NOTIFY headerChanged)
    /// The cart's total as last written; "" while it is 0.
    Q_PROPERTY(QString price READ price NOTIFY cartChanged)
    /// The number on the badge, and whether the badge shows: not from a change of buttons until the price is written.
    Q_PROPERTY(int amount READ amount NOTIFY cartChanged)
    Q_PROPERTY(bool showsAmount READ showsAmount NOTIFY cartChanged)
    /// The colour of the badge that counts the cart's items.
    Q_PROPERTY(QColor counterTint MEMBER kCounterTint CONSTANT)

public:
    static inline const QColor kCounterTint{0xD04A43};

    /// `buttons` takes `BACK`, `MENU` and `CART`.
    BaseScreen(Screens::Id id, const QString &view, QList<Operations::Operation> buttons = {Operations::BACK});

    QString title() const { return m_title; }
    QString logo() const { return m_logo; }
    bool hasBack() const { return m_buttons.contains(Operations::BACK); }
    bool hasMenu() const { return m_buttons.contains(Operations::MENU); }
    bool hasCart() const { return m_buttons.contains(Operations::CART); }
    QList<int> leftButtons() const;
    QString price() const { return m_price; }
    int amount() const { return m_amount; }
    bool showsAmount() const { return m_showsAmount; }

    Q_INVOKABLE void pressBackKey() final;
    Q_INVOKABLE void pressMenuKey() final;
    Q_INVOKABLE void openCart();

signals:
    void headerChanged();
    void cartChanged();
    void animateCart();

protected:
    void setTitle(const QString &title);
    void setTitleKey(const QString &key);
    void setButtons(const QList<Operations::Operation> &buttons);
    void showLogo();

    /// The cart has changed. The app bar follows by itself.
    virtual void cart_onChange() {}
    /// The guest really leaves: no transition runs and no popup is open, not even a toast.
    virtual void back_triggeredHandler();

private:
    void onCartChange();
    /// Written on every commit and every change of the cart; nothing without a cart button.
    void setPrice(const QString &price);
    void writeCartPrice();
    void setAmount();
    void playCartClip();

    QList<Operations::Operation> m_buttons;
    QString m_title;
    QString m_logo;
    QString m_price;
    int m_amount = 0;
    bool m_showsAmount = false;
};
