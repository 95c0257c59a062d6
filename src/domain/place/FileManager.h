#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// Caches each owner's account data, apart for every server, so that the next start needs no download. Wherever a
/// `save` fails or is killed, `open` gives either the earlier data or the new data, whole.
class FileManager {
public:
    FileManager() = delete;

    static inline const QString ACCOUNT_DATA = QStringLiteral("accountData");
    static inline const QString THEME_DATA = QStringLiteral("themeData");

    enum SaveResult { Damaged = -1, NotWritten = 0, Saved = 1 };

    /// Unpacks a downloaded archive for the chosen owner. Only `ACCOUNT_DATA` can be saved. An owner without a folder
    /// has no cache: its data goes to the next `open` only, and nothing of it stays on disk.
    static SaveResult save(const QString &type, const QByteArray &archive);
    /// None when nothing readable is cached.
    static std::optional<QJsonObject> open(const QString &type, const QString &ownerId);
    /// Replaces the folder with the archive's content and deletes the archive, provided that it holds account data.
    static bool unzip(const QString &archive, const QString &folder);

    /// What keeps the editions apart in a desktop's cache folder; "" on a phone.
    static QString defaultPath();
    /// The owner's folder for the server in use. "" for no id and for an id that can name no folder of the cache.
    static QString ownerPath(const QString &ownerId);
    static QString themePath();
};
