/*
 * Holds the one current store behind a static pointer, which starts as a memory store and is
 * replaced by `install`; a replaced store is destroyed, so references from `shared` must not be
 * kept across that.
 */
#include "platform/ProtectedStore.h"

#include <QHash>

namespace {

class MemoryStore : public ProtectedStore {
public:
    // A name that was never written gives an empty optional, not an empty string.
    std::optional<QString> read(const QString &name) override { return m_entries.value(name); }

    // The callback is left uncalled, because these entries end with the run.
    void write(const QString &name, const QString &text, const Callback &) override { m_entries.insert(name, text); }

private:
    QHash<QString, std::optional<QString>> m_entries;
};

std::unique_ptr<ProtectedStore> &installed()
{
    static std::unique_ptr<ProtectedStore> store = std::make_unique<MemoryStore>();
    return store;
}

} // namespace

ProtectedStore &ProtectedStore::shared()
{
    return *installed();
}

void ProtectedStore::install(std::unique_ptr<ProtectedStore> store)
{
    installed() = std::move(store);
}
