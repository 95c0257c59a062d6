#pragma once

#include <QObject>
#include <QString>

#include <functional>

class NotificationChannel;

/// The app-wide bus of named notifications. Observers are called synchronously, in the order in which they subscribed,
/// and may post, subscribe and unsubscribe while they are being called.
class NativeDispatcher {
public:
    static NativeDispatcher &shared();

    /// The subscription ends with `context`.
    void addObserver(const QString &type, QObject *context, std::function<void()> completion);
    /// Ends every subscription of `context` to `type`.
    void removeObserver(const QString &type, QObject *context);
    void post(const QString &type);

private:
    NativeDispatcher() = default;
    NotificationChannel *channel(const QString &type);

    QObject m_channels;
};
