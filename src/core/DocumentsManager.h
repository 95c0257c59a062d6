#pragma once

#include <QJsonValue>
#include <QString>

#include <functional>

/// Named JSON documents, each a whole file in the storage folder.
class DocumentsManager {
public:
    static DocumentsManager &shared();

    bool write(const QString &filename, const QJsonValue &data);
    /// Undefined when the document is missing, empty or no JSON.
    QJsonValue read(const QString &filename) const;
    void remove(const QString &filename);

    /// Replaces any file atomically, readable by the user alone and left out of device backups; makes its folder when
    /// needed. A failure is logged and leaves the old content.
    bool writeFile(const QString &path, const QByteArray &bytes);

    /// Set by a platform that backs files up unless told otherwise.
    void setBackupExcluder(std::function<void(const QString &path)> exclude);

private:
    DocumentsManager() = default;

    std::function<void(const QString &)> m_excludeFromBackup;
};
