#pragma once

#include "platform/ProtectedStore.h"

#include <QUrl>

#include <chrono>

/// The system's keyring. Entries are filed by the origin of the API, so that one server's tokens never go to another.
/// A keyring that does not answer a read in time is left alone for the rest of the run.
class KeychainStore : public ProtectedStore {
public:
    static constexpr std::chrono::milliseconds kPatience{1800};

    KeychainStore(const QString &applicationId, const QUrl &apiUrl, std::chrono::milliseconds patience = kPatience);

    std::optional<QString> read(const QString &name) override;
    void write(const QString &name, const QString &text, const Callback &onStored = {}) override;

private:
    QString keyOf(const QString &name) const;

    QString m_service;
    QString m_origin;
    std::chrono::milliseconds m_patience;
    bool m_isAvailable = true;
};
