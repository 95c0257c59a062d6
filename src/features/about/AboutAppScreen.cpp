#include "features/about/AboutAppScreen.h"

#include "features/about/SecretPopup.h"
#include "platform/DeviceManager.h"
#include "ui/popups/PopupLayer.h"

AboutAppScreen::AboutAppScreen()
    : BrowserScreen(Screens::ABOUT_APP, "About/AboutAppView"), m_gesture(DeviceManager::shared().stageWidth(), this)
{
    connect(&m_gesture, &SecretGesture::completed, this, &AboutAppScreen::openSwitch);
}

void AboutAppScreen::openSwitch()
{
    setSwitchOpen(true);
    connect(PopupLayer::open<SecretPopup>(), &BasePopup::closed, this, [this] { setSwitchOpen(false); });
}

void AboutAppScreen::setSwitchOpen(bool isOpen)
{
    m_isSwitchOpen = isOpen;
    emit switchToggled();
}
