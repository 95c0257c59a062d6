#pragma once

#include <QString>

#include <functional>

class QObject;

/// The guest's birthday, which earns presents and so is set only once.
class Birthday {
public:
    /// The profile holds one.
    static bool isSet();
    /// Opens the date picker. `picked` gets the chosen day as the profile stores it, a local date at midnight.
    static void ask(QObject *context, const std::function<void(const QString &birthday)> &picked);
};
