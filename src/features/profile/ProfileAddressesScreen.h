#pragma once

#include "ui/navigation/TabScreen.h"

/// The delivery addresses that the server has saved for the guest, each with a delete button.
class ProfileAddressesScreen : public TabScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the profile screen")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)

public:
    ProfileAddressesScreen();

    static bool isLoading();

    /// Also asks for the addresses, until the server has answered once.
    void commitData() override;
    /// The indicator, the list and the empty view follow the request for the addresses.
    void checkLoadingStatus() { emit loadingChanged(); }

signals:
    void loadingChanged();

protected:
    void perform(const CustomEvent &event) override;
};
