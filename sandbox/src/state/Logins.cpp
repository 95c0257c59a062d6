#include "state/Logins.h"

#include "support/Text.h"

#include <openssl/sha.h>

#include <algorithm>

namespace {

constexpr int kCodeLength = 4;

std::string sha256(const std::string &text)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char *>(text.data()), text.size(), digest);
    std::string hex;
    for (const unsigned char byte : digest)
        hex += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return hex;
}

} // namespace

std::string Login::signature(const std::string &service, const std::string &method, const std::string &time,
                             const std::string &sentToken) const
{
    return sha256(service + method + time + sentToken + sha256("+" + phone) + session + sha256(code));
}

Login &Logins::begin(const std::string &phone)
{
    const std::string code = m_fixedCode.empty() ? randomText(kCodeLength, "0123456789") : m_fixedCode;
    return m_logins.emplace_back(Login{.phone = phone, .code = code, .session = randomText(32)});
}

void Logins::issueTokens(Login &login, int lifetimeSeconds)
{
    login.token = randomText(40);
    login.refreshToken = randomText(40);
    login.tokenExpires = std::time(nullptr) + lifetimeSeconds;
    m_byToken[login.token] = &login;
}

Login *Logins::withSession(const std::string &session)
{
    const auto found = std::ranges::find(m_logins, session, &Login::session);
    return found == m_logins.end() ? nullptr : &*found;
}

Login *Logins::withToken(const std::string &token)
{
    const auto found = m_byToken.find(token);
    return found == m_byToken.end() ? nullptr : found->second;
}

void Logins::expireTokens()
{
    for (Login &login : m_logins)
        login.tokenExpires = 0;
}

void Logins::revokeRefreshTokens()
{
    for (Login &login : m_logins)
        login.refreshToken.clear();
}
