#pragma once

#include <QJsonObject>

/// The texts that the application carries, and those that the holder lays over them; both are {locale: {key: text}}.
class AppTranslates {
public:
    static const QJsonObject &data();
    /// Starts reading `data` on a thread, so that the first call need not wait for it.
    static void readAhead();

    /// The "translates" of the last owners reply. Empty until one has brought any.
    static QJsonObject settings();
    static void setSettings(const QJsonObject &settings);

    /// Lays `data` and then `settings` over what `LocalesManager` holds.
    static void addAppTranslates();
};
