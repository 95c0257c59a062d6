#pragma once

#include <QString>

#include <functional>

class QObject;
struct ClientModel;

/// Changes to the guest's profile, for the profile screen and for the birthday offers of the main screen.
class ProfileHandler {
public:
    /// Lets the guest pick a birthday, unless the profile holds one: it earns presents, so it is set only once.
    /// `picked` gets it as the profile stores it.
    static void pickBirthday(QObject *context, const std::function<void(const QString &birthday)> &picked);
    /// Picks a birthday and saves it at once. Only for a signed-in guest.
    static void addBirthday(QObject *context);
    /// The local profile changes only when the server has accepted this one.
    static void save(const ClientModel &profile);
};
