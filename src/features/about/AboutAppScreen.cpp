/*
 * Waits for the gesture to complete, then marks the page as hidden and announces it before the
 * switch's popup opens.
 */
#include "features/about/AboutAppScreen.h"

#include "features/about/SecretPopup.h"
#include "ui/popups/PopupLayer.h"

AboutAppScreen::AboutAppScreen() : BrowserScreen(Screens::ABOUT_APP, "About/AboutAppView"), m_gesture(this)
{
    connect(&m_gesture, &SecretGesture::completed, this, &AboutAppScreen::openSwitch);
}

void AboutAppScreen::openSwitch()
{
    m_hasOpenedSwitch = true;
    emit switchOpened();
    PopupLayer::open<SecretPopup>();
}
