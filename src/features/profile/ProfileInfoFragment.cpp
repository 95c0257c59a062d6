/*
 * Lays the guest's unsaved edits over the stored profile. data merges the two on each call, and
 * the name, the birthday, the change check and the save all go through it, while phone and code
 * come straight from the store.
 */
#include "features/profile/ProfileInfoFragment.h"

#include "core/DateTime.h"
#include "domain/account/User.h"
#include "features/profile/ProfileHandler.h"

QString ProfileInfoFragment::name() const
{
    return data().name;
}

QString ProfileInfoFragment::phone()
{
    return User::client().phone;
}

QString ProfileInfoFragment::birthday() const
{
    return DateTime::getStringWithFormat(DateTime::getDateFromTimestamp(data().birthday), "d MMMM yyyy");
}

QString ProfileInfoFragment::code()
{
    return User::client().id;
}

bool ProfileInfoFragment::isChanged() const
{
    // Compares whole profiles, so typing the stored name again counts as no change.
    return data() != User::client();
}

void ProfileInfoFragment::commitData()
{
    m_name.reset();
    if (IsEmpty::timestamp(m_birthday))
        m_birthday = User::client().birthday;
    emit changed();
}

void ProfileInfoFragment::editName(const QString &name)
{
    m_name = name;
    emit changed();
}

void ProfileInfoFragment::pickBirthday()
{
    ProfileHandler::pickBirthday(this, [this](const QString &birthday) {
        m_birthday = birthday;
        emit changed();
    });
}

void ProfileInfoFragment::save() const
{
    ProfileHandler::save(data());
}

ClientModel ProfileInfoFragment::data() const
{
    ClientModel profile = User::client();
    // An unset m_name falls back to the stored name, whereas a name cleared to "" is kept as an
    // edit.
    profile.name = m_name.value_or(profile.name);
    // The birthday has no such fallback, so commitData must have copied the stored one first.
    profile.birthday = m_birthday;
    return profile;
}
