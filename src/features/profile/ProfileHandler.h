#pragma once

#include <QString>

#include <functional>

class QObject;
struct ClientModel;

/// Changes to the guest's profile on the profile screen.
class ProfileHandler {
public:
    /// Lets the guest pick a birthday, unless the profile holds one. `picked` gets it as the profile stores it.
    static void pickBirthday(QObject *context, const std::function<void(const QString &birthday)> &picked);
    /// The local profile changes only when the server has accepted this one.
    static void save(const ClientModel &profile);
};
