#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class NotificationChannel;

/// One notification of the bus.
struct NativeEvent {
    QString type;
    /// Nothing unless the poster gave something.
    QVariant data;
};

/// The app-wide bus of named notifications. Observers are called synchronously, in the order in which they subscribed,
/// and may post, subscribe and unsubscribe while they are being called.
class NativeDispatcher {
public:
    static NativeDispatcher &shared();

    /// The subscription ends with `context`. A context that observes `type` already keeps its one subscription.
    void addObserver(const QString &type, QObject *context, std::function<void(const NativeEvent &)> completion);
    void addObserver(const QString &type, QObject *context, std::function<void()> completion);
    /// Ends the subscription of `context` to `type`.
    void removeObserver(const QString &type, QObject *context);
    void post(const QString &type, const QVariant &data = {});

private:
    NativeDispatcher() = default;
    NotificationChannel *channel(const QString &type);

    QObject m_channels;
    QHash<QString, QList<QPointer<QObject>>> m_observers;
};
