#pragma once

#include "support/SandboxFault.h"

#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QStringList>

#include <memory>
#include <optional>

class QProcess;
class QUrl;

/// The sandbox server as a child process on a free port. Every call is synchronous and runs no event loop. A request
/// that the server found malformed fails the test, unless the test takes it with takeViolations().
///
/// Patches are JSON merge patches: null removes a member and a list is replaced whole. "{origin}" and "{now+2h}" are
/// filled in. sandbox/README.md tells which inputs provoke which replies.
class Sandbox {
public:
    static constexpr int kHolderId = 1001;
    static constexpr int kFirstOwnerId = 2001;
    static constexpr int kSecondOwnerId = 2002;
    static inline const QString kSmsCode = "1234";

    /// The guest with a history, addresses, bonuses and a rank. Any other number is a new client.
    static inline const QString kDemoPhone = "75550101234";

    /// The sections of 2,000 and of 20 products in the scenario "large".
    static constexpr int kLongSectionId = 9001;
    static constexpr int kShortSectionId = 9002;

    /// The centres of the bank page's buttons, as shares of the web view's width and height.
    static constexpr QPointF kPayButton{0.5, 0.70};
    static constexpr QPointF kDeclineButton{0.5, 0.84};

    /// The targets of exchanges that are no API request. The target of an API request is its method.
    static inline const QString kArchive = "archive";
    static inline const QString kPicture = "picture";
    static inline const QString kTile = "tile";
    static inline const QString kPage = "page";
    static inline const QString kBankPage = "bank";
    static inline const QString kPaymentResult = "paymentResult";
    /// For a fault: whatever comes.
    static inline const QString kAnything = "*";

    struct HttpResult {
        /// 0 when no reply came.
        int status = 0;
        QByteArray body;
    };

    /// "default", "delivery-at-start", "one-restaurant" or "large". Throws when the server does not start.
    explicit Sandbox(const QString &scenario = "default");
    /// Uses a server that another process has started and will end.
    explicit Sandbox(const QUrl &origin);
    ~Sandbox();

    /// Writes the "rc_menu.json" of the scenario "large" with that many products.
    [[nodiscard]] static bool writeLargeAccountData(const QString &path, int productCount);

    /// "http://127.0.0.1:PORT"
    QString origin() const { return m_origin; }
    QString apiUrl() const { return m_origin + "/api/"; }

    // What the server saw and holds.

    /// The envelopes received, oldest first, those that met a fault included.
    QList<QJsonObject> requests(const QString &method = {}) const;

    /// The "data" of the latest request of that method. Fails the test when there is none.
    QJsonObject lastData(const QString &method) const;

    /// Each {"target", "path"}; for the API also "request" and, once answered, "resultCode".
    QList<QJsonObject> exchanges(const QString &target = {}) const;
    int count(const QString &target = {}) const { return static_cast<int>(exchanges(target).size()); }

    /// The orders created by requests, oldest first: {"id", "owner", "client", "status", "isCancelled", "paySystem",
    /// "payment", "basket", "discount", "delivery", "total", "reviews", "request": the data of "CreateOrder"}.
    QList<QJsonObject> orders() const;

    /// One order in that form; also a seeded one.
    QJsonObject order(int id) const;
    QJsonObject holder() const;
    QJsonObject accountData(int ownerId = kFirstOwnerId) const;
    QStringList takeViolations();

    // Faults.

    void failNext(const QString &target, const Fault &fault);

    /// `number` counts all exchanges since the start, from 1.
    void failExchange(int number, const Fault &fault);
    void damageNextArchive() { failNext(kArchive, Fault::truncated()); }
    void clearFaults();
    int stalledCount() const;

    /// Lets every stalled request go on, and forgets the stalls that no request has met yet.
    void release();

    /// While down, the server hangs up on every request and records none.
    void goDown();
    void goUp();

    /// Every token issued so far is answered with "s152".
    void expireTokens();

    /// Every refresh token issued so far is refused.
    void refuseRefresh();

    // Data.

    /// In place of kSmsCode.
    void setSmsCode(const QString &code);

    void patchHolder(const QJsonObject &patch);

    /// Changes the owner's entry among the holder's "items".
    void patchOwner(int ownerId, const QJsonObject &patch);
    void keepOwners(const QList<int> &ownerIds);

    /// Also raises the owner's data version.
    void patchAccountData(int ownerId, const QJsonObject &patch);
    void patchNotifications(const QJsonObject &patch);

    /// Changes what sandbox/data/rules.json sets.
    void patchRules(const QJsonObject &patch);

    /// "awaited", "declined" (may be tried again), "refused" (may not), "unknown", "paid" or "onDelivery".
    void setPayment(int orderId, const QString &payment);

    /// A valid login record, without any request: {"login", "password", "session", "token", "refreshToken"}.
    QJsonObject signIn(const QString &phone = kDemoPhone);

    /// One plain exchange, as a browser or another client would have it. A body makes it a POST.
    HttpResult fetch(const QString &url, const std::optional<QByteArray> &body = {}) const;

private:
    QJsonValue command(const QString &name, const QJsonObject &arguments = {}) const;

    std::unique_ptr<QProcess> m_process;
    QString m_origin;
};
