#pragma once

#include "ui/navigation/BaseScreen.h"
#include "ui/navigation/TabNavigator.h"

class ProfileAddressesScreen;
class ProfileInfoScreen;
class ProfileOrdersScreen;

/// The signed-in guest's account: the contact and rank cards, the order history and the saved addresses, as tabs.
/// It reports "LOGOUT".
class ProfileScreen : public BaseScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(TabNavigator *tabs READ tabs CONSTANT)

public:
    /// The tabs, in the order of the bar.
    enum Tab { INFO, ORDERS, ADDRESSES };

    ProfileScreen();

    TabNavigator *tabs() { return &m_tabs; }
    void api_eventHandler(const ApiEvent &event) override;

protected:
    void commitData() override;
    QVariantMap screenProperties() override;
    void restoreProperties() override;

private:
    void showTitle();
    bool shows(Tab tab) const { return m_tabs.selectedIndex() == tab; }

    TabNavigator m_tabs;
    ProfileInfoScreen *m_info;
    ProfileOrdersScreen *m_orders;
    ProfileAddressesScreen *m_addresses;
};
