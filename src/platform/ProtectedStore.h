#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

/// Where secrets are kept. Until a store is installed they are kept in memory, so nothing reaches the system's
/// keyring unless the application asks for it.
class ProtectedStore {
public:
    using Callback = std::function<void()>;

    static ProtectedStore &shared();
    static void install(std::unique_ptr<ProtectedStore> store);

    virtual ~ProtectedStore() = default;

    virtual std::optional<QString> read(const QString &name) = 0;
    /// Does not wait for the store. `onStored` is called on this thread, if and when the entry will outlast the run.
    virtual void write(const QString &name, const QString &text, const Callback &onStored = {}) = 0;
};
