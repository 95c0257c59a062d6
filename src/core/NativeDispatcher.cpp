#include "core/NativeDispatcher.h"

/// One notification name. A signal already has the order, lifetime and re-entrancy that the bus promises.
class NotificationChannel : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void posted(const NativeEvent &event);
};

NativeDispatcher &NativeDispatcher::shared()
{
    static NativeDispatcher dispatcher;
    return dispatcher;
}

void NativeDispatcher::addObserver(const QString &type, QObject *context,
                                   std::function<void(const NativeEvent &)> completion)
{
    QList<QPointer<QObject>> &observers = m_observers[type];
    observers.removeIf([](const QPointer<QObject> &observer) { return observer.isNull(); });
    if (observers.contains(context))
        return;
    observers.append(context);
    QObject::connect(channel(type), &NotificationChannel::posted, context, std::move(completion));
}

void NativeDispatcher::addObserver(const QString &type, QObject *context, std::function<void()> completion)
{
    addObserver(type, context, [completion = std::move(completion)](const NativeEvent &) { completion(); });
}

void NativeDispatcher::removeObserver(const QString &type, QObject *context)
{
    m_observers[type].removeAll(context);
    channel(type)->disconnect(context);
}

void NativeDispatcher::post(const QString &type, const QVariant &data)
{
    emit channel(type)->posted({type, data});
}

NotificationChannel *NativeDispatcher::channel(const QString &type)
{
    auto *result = m_channels.findChild<NotificationChannel *>(type);
    if (!result) {
        result = new NotificationChannel(&m_channels);
        result->setObjectName(type);
    }
    return result;
}

#include "NativeDispatcher.moc"
