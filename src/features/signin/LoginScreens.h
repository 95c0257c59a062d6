#pragma once

#include "ui/navigation/BaseScreen.h"

/// One step of signing in: an input, the policy line and a button.
class LoginScreen : public BaseScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(QString phoneMask READ phoneMask CONSTANT)
    /// The number of the login record, formatted.
    Q_PROPERTY(QString phone READ phone CONSTANT)

public:
    static QString phoneMask();
    static QString phone();

    Q_INVOKABLE void submit();
    Q_INVOKABLE void openPolicy();

signals:
    void textChanged();

protected:
    LoginScreen(Screens::Id id, const QString &view, Operations::Operation step);

    void setText(const QString &text);

private:
    Operations::Operation m_step;
    QString m_text;
};

/// Asks for the phone number. Each commit shows the one that was used last.
class Login1Screen : public LoginScreen {
public:
    Login1Screen() : LoginScreen(Screens::LOGIN1, "SignIn/Login1View", Operations::PIN) {}

protected:
    void commitData() override { setText(phone()); }
};

/// Asks for the code from the SMS.
class Login2Screen : public LoginScreen {
public:
    Login2Screen() : LoginScreen(Screens::LOGIN2, "SignIn/Login2View", Operations::LOGIN) {}
};
