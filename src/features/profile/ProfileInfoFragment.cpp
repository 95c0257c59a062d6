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
    return data() != User::client();
}

void ProfileInfoFragment::setEdits(const Edits &edits)
{
    m_edits = edits;
    commitData();
}

// Edits outlast a reply until the server accepts them: a profile that arrives while the guest types would otherwise
// wipe the name being typed.
void ProfileInfoFragment::commitData()
{
    if (m_edits.name == User::client().name)
        m_edits.name.reset();
    emit changed();
}

void ProfileInfoFragment::editName(const QString &name)
{
    setEdits({name, m_edits.birthday});
}

void ProfileInfoFragment::pickBirthday()
{
    ProfileHandler::pickBirthday(this, [this](const QString &birthday) { setEdits({m_edits.name, birthday}); });
}

void ProfileInfoFragment::save() const
{
    ProfileHandler::save(data());
}

ClientModel ProfileInfoFragment::data() const
{
    ClientModel profile = User::client();
    profile.name = m_edits.name.value_or(profile.name);
    profile.birthday = m_edits.birthday.value_or(profile.birthday);
    return profile;
}
