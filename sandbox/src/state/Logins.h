#pragma once

#include <ctime>
#include <deque>
#include <map>
#include <string>

/// One sign-in, from the SMS to the sign-out.
struct Login {
    std::string phone;
    std::string code;
    std::string session;
    int wrongCodes = 0;
    /// Empty until the right code arrives.
    std::string token;
    std::string refreshToken;
    std::time_t tokenExpires = 0;
    bool isEnded = false;

    /// What a request of this login has to be signed with.
    std::string signature(const std::string &service, const std::string &method, const std::string &time,
                          const std::string &sentToken) const;
};

/// The sessions and tokens that were issued.
class Logins {
public:
    /// Without a fixed code each login gets a random one.
    explicit Logins(std::string fixedCode) : m_fixedCode(std::move(fixedCode)) {}
    void setFixedCode(std::string code) { m_fixedCode = std::move(code); }

    Login &begin(const std::string &phone);
    void issueTokens(Login &login, int lifetimeSeconds);

    Login *withSession(const std::string &session);

    /// Also finds the login of a token that has been replaced.
    Login *withToken(const std::string &token);

    void expireTokens();
    void revokeRefreshTokens();

private:
    std::string m_fixedCode;
    std::deque<Login> m_logins;
    std::map<std::string, Login *> m_byToken;
};
