#pragma once

#include "transport/ApiEvent.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>

class BusyLoader;

/// Receives every reply of the server. It holds back requests whose access token has expired until one refresh has
/// ended, and gives each request exactly one final outcome: to its method's handlers. Every reply then reaches the
/// loading screen, or the active screen with an app bar.
class ReplyRouter : public QObject {
    Q_OBJECT

public:
    /// Gives false for a result code that it has no answer to. The request then counts as failed.
    using ReplyHandler = std::function<bool(const ApiEvent &)>;
    using FailureHandler = std::function<void(const ApiEvent &)>;

    explicit ReplyRouter(BusyLoader &busyLoader) : m_busyLoader(busyLoader) {}

    void onReply(const QString &method, ReplyHandler handler) { m_replyHandlers.insert(method, std::move(handler)); }
    /// Called when a request ends without an answer that its reply handler knew: a transport fault, an unreadable
    /// reply, a code that its handler gave false for, or a token that could not be renewed.
    void onFailure(const QString &method, FailureHandler handler)
    {
        m_failureHandlers.insert(method, std::move(handler));
    }
    /// Called when a request is answered with a code that brings no outcome ("s102", "s103", "s151", "s181").
    /// Only for what the loading screen waits for: left without an outcome, its spinner would turn for ever and the
    /// start would never hand over.
    void onSilence(const QString &method, FailureHandler handler)
    {
        m_silenceHandlers.insert(method, std::move(handler));
    }

    void api_eventHandler(const ApiEvent &event);

    /// Abandons every pending request of this method. No outcome follows.
    void cancel(const QString &method);
    /// Abandons the oldest pending request of this method, if any.
    bool cancelFirst(const QString &method);
    /// Forgets the account on this device. Replies that would bring some of it back are abandoned.
    void signOut();

signals:
    /// The token is gone: by the guest's wish or by the server's refusal of a refresh.
    void signInEnded();
    /// By the guest's wish, with the account's data forgotten.
    void signedOut();

private:
    bool waitForNewToken(const ApiEvent &event);
    void onRefreshToken(const ApiEvent &event);
    void failWaitingRequests();
    void conclude(const ApiEvent &event);
    void reachOutcome(const ApiEvent &event) const;
    void fail(const ApiEvent &event) const;
    void release(const QString &uid);
    void forget(const QString &uid);

    BusyLoader &m_busyLoader;
    QHash<QString, ReplyHandler> m_replyHandlers;
    QHash<QString, FailureHandler> m_failureHandlers;
    QHash<QString, FailureHandler> m_silenceHandlers;
    /// The uids of the pending requests that have had their one wait for a new token. A request that expires again
    /// right after a refresh would otherwise wait for good.
    QSet<QString> m_hasWaited;
};
