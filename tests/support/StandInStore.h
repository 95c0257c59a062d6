#pragma once

#include "platform/ProtectedStore.h"

#include <QFile>

/// Stands in for the keyring: one plain file per entry, so that a second process finds it too. Give it a folder
/// outside the app's own, which must never hold a token.
class StandInStore : public ProtectedStore {
public:
    explicit StandInStore(const QString &folder) : m_folder(folder) {}

    std::optional<QString> read(const QString &name) override
    {
        QFile file(m_folder + '/' + name);
        return file.open(QIODevice::ReadOnly) ? std::optional(QString::fromUtf8(file.readAll())) : std::nullopt;
    }

    void write(const QString &name, const QString &text, const Callback &onStored = {}) override
    {
        QFile file(m_folder + '/' + name);
        if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && onStored)
            onStored();
    }

private:
    QString m_folder;
};
