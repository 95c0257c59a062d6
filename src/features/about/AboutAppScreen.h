#pragma once

#include "features/about/SecretGesture.h"
#include "ui/web/BrowserScreen.h"

/// The restaurant's page about the app. Its app bar carries the gesture that opens the server switch.
class AboutAppScreen : public BrowserScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(SecretGesture *gesture READ gesture CONSTANT)
    /// Once the switch has opened, the page stays hidden for the rest of this screen's life.
    Q_PROPERTY(bool hasOpenedSwitch MEMBER m_hasOpenedSwitch NOTIFY switchOpened)

public:
    AboutAppScreen();

    SecretGesture *gesture() { return &m_gesture; }

signals:
    void switchOpened();

protected:
    /// The page is loaded by every commit, which also ends a gesture under way.
    void initialize() override {}
    void commitData() override
    {
        load();
        m_gesture.reset();
    }

private:
    void openSwitch();

    SecretGesture m_gesture;
    bool m_hasOpenedSwitch = false;
};
