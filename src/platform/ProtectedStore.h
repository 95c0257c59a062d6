#pragma once

#include <QString>

#include <memory>
#include <optional>

/// Where secrets are kept. Until a store is installed they are kept in memory, so nothing reaches the system's
/// keyring unless the application asks for it.
class ProtectedStore {
public:
    static ProtectedStore &shared();
    static void install(std::unique_ptr<ProtectedStore> store);

    virtual ~ProtectedStore() = default;

    virtual std::optional<QString> read(const QString &name) = 0;
    /// True when the entry will outlast the run.
    virtual bool write(const QString &name, const QString &text) = 0;
};
