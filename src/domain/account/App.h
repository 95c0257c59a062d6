#pragma once

#include <QString>

#include <optional>

/// The app state file: the profile, the order's address and contact, the chosen owner and the server override.
/// The setters change memory only; `writeToStorage` keeps the change.
class App {
public:
    /// Names the file. Until then nothing is read or written.
    static void init(const QString &name) { m_fileName = name; }
    static void readFromStorage();
    static void writeToStorage();

    static std::optional<QString> storedOwnerId() { return m_storedOwnerId; }
    static void setStoredOwnerId(const std::optional<QString> &id) { m_storedOwnerId = id; }

    /// None when it was never set, "" once it was cleared.
    static std::optional<QString> customServer() { return m_customServer; }
    static void setCustomServer(const std::optional<QString> &address) { m_customServer = address; }

    /// Whether requests can be sent there: an http or https address with a host.
    static bool isServerAddress(const QString &address);
    /// The server of this run: the override that was read from the file, if it is a server address, else the default.
    /// A new override takes effect at the next start.
    static QString apiUrl();

private:
    static inline QString m_fileName;
    static inline std::optional<QString> m_storedOwnerId;
    static inline std::optional<QString> m_customServer;
    static inline QString m_serverAtStart;
};
