#include "domain/account/AuthManager.h"

#include "core/DocumentsManager.h"
#include "core/Json.h"
#include "platform/ProtectedStore.h"

namespace {

const QString kEntry = "auth";

// Earlier versions kept the record in a document of the same name.
void removeOldDocument()
{
    DocumentsManager::shared().remove(kEntry);
}

// The document goes only once the store holds the record: gone before, a write that the store refuses would lose the
// sign-in.
void store(const MAuth &record)
{
    ProtectedStore::shared().write(kEntry, QString::fromUtf8(Json::serialize(record.toJson())), removeOldDocument);
}

MAuth load()
{
    if (const std::optional<QString> entry = ProtectedStore::shared().read(kEntry)) {
        // A document left beside the store would keep the token on disk in the clear.
        removeOldDocument();
        return MAuth::fromJson(Json::parse(entry->toUtf8()).toObject());
    }

    const QJsonValue document = DocumentsManager::shared().read(kEntry);
    const MAuth record = MAuth::fromJson(document.toObject());
    if (document.isObject())
        store(record);
    return record;
}

} // namespace

MAuth MAuth::fromJson(const QJsonObject &record)
{
    return {
        .login = Json::text(record["login"]).toLower(),
        .password = Json::text(record["password"]),
        .refreshToken = Json::text(record["refreshToken"]),
        .session = Json::text(record["session"]),
        .token = Json::text(record["token"]),
    };
}

QJsonObject MAuth::toJson() const
{
    return {
        {"login", login},     {"password", password}, {"refreshToken", refreshToken},
        {"session", session}, {"token", token},
    };
}

AuthManager &AuthManager::shared()
{
    static AuthManager manager;
    return manager;
}

bool AuthManager::isAuthed()
{
    const MAuth &held = record();
    return !held.token.isEmpty() && !held.session.isEmpty() && !held.login.isEmpty() && !held.password.isEmpty();
}

void AuthManager::setLogin(const MAuth &from)
{
    record().login = from.login.toLower();
    record().password = from.password;
    write();
}

void AuthManager::setAuth(const MAuth &from)
{
    record().session = from.session;
    addAfterRefresh(from);
}

void AuthManager::addAfterRefresh(const MAuth &from)
{
    record().refreshToken = from.refreshToken;
    record().token = from.token;
    write();
}

void AuthManager::clearAuth()
{
    record() = {.login = auth().login, .password = auth().password};
}

void AuthManager::clearLogin()
{
    record().login.clear();
    record().password.clear();
}

void AuthManager::clear()
{
    record() = {};
    write();
}

void AuthManager::clearWithLogin()
{
    record() = {.login = auth().login};
    write();
}

void AuthManager::write()
{
    // Where no store takes the record, the old document would sign the guest in again at the next start.
    if (!isAuthed())
        removeOldDocument();
    store(record());
}

MAuth &AuthManager::record()
{
    if (!m_record) {
        const MAuth stored = load();
        const bool isOrphanToken = !stored.token.isEmpty() && stored.login.isEmpty();
        m_record = isOrphanToken ? MAuth() : stored;
    }
    return *m_record;
}
