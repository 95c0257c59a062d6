#pragma once

#include "features/about/SecretGesture.h"
#include "ui/web/BrowserScreen.h"

/// The restaurant's page about the app. Its app bar carries the gesture that opens the server switch.
class AboutAppScreen : public BrowserScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(SecretGesture *gesture READ gesture CONSTANT)
    Q_PROPERTY(bool isSwitchOpen MEMBER m_isSwitchOpen NOTIFY switchToggled)

public:
    AboutAppScreen();

    SecretGesture *gesture() { return &m_gesture; }

signals:
    void switchToggled();

private:
    void openSwitch();
    void setSwitchOpen(bool isOpen);

    SecretGesture m_gesture;
    bool m_isSwitchOpen = false;
};
