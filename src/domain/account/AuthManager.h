#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

/// What signing in by phone and SMS code has produced so far.
struct MAuth {
    /// The digits of the phone number.
    QString login;
    /// The SMS code.
    QString password;
    QString refreshToken;
    QString session;
    QString token;

    static MAuth fromJson(const QJsonObject &record);
    QJsonObject toJson() const;

    bool operator==(const MAuth &) const = default;
};

/// Keeps the one login record, and keeps it across runs in the protected store.
class AuthManager {
public:
    static AuthManager &shared();

    /// Read from the protected store on first use.
    const MAuth &auth() { return record(); }
    bool isAuthed();

    /// Takes the login and the password, and writes.
    void setLogin(const MAuth &from);
    /// Takes the session and both tokens, and writes.
    void setAuth(const MAuth &from);
    /// Takes both tokens, and writes.
    void addAfterRefresh(const MAuth &from);

    /// Empties the session and both tokens without writing.
    void clearAuth();
    /// Empties the login and the password without writing.
    void clearLogin();
    void clear();
    /// Leaves only the login, which the next sign-in starts from, and writes.
    void clearWithLogin();

    void write();

private:
    MAuth &record();

    std::optional<MAuth> m_record;
};
