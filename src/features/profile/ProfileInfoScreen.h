#pragma once

#include "features/profile/ProfileInfoFragment.h"
#include "features/profile/ProfileRankFragment.h"
#include "ui/navigation/TabScreen.h"

/// The first tab of the profile: the contact card, its Save button and the rank card.
class ProfileInfoScreen : public TabScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the profile screen")
    Q_PROPERTY(ProfileInfoFragment *contact READ contact CONSTANT)
    Q_PROPERTY(ProfileRankFragment *rank READ rank CONSTANT)

public:
    ProfileInfoScreen() : TabScreen(Screens::PROFILE_INFO, "Profile/ProfileInfoView") {}

    ProfileInfoFragment *contact() { return m_contact; }
    ProfileRankFragment *rank() { return m_rank; }

    Q_INVOKABLE void logout() { send(Operations::LOGOUT); }

    void commitData() override
    {
        m_contact->commitData();
        m_rank->commitData();
    }

private:
    // Children, so that they outlive the view.
    ProfileInfoFragment *m_contact = new ProfileInfoFragment(this);
    ProfileRankFragment *m_rank = new ProfileRankFragment(this);
};
