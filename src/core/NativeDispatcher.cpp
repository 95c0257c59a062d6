#include "core/NativeDispatcher.h"

/// One notification name. A signal already has the order, lifetime and re-entrancy that the bus promises.
class NotificationChannel : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void posted();
};

NativeDispatcher &NativeDispatcher::shared()
{
    static NativeDispatcher dispatcher;
    return dispatcher;
}

void NativeDispatcher::addObserver(const QString &type, QObject *context, std::function<void()> completion)
{
    QObject::connect(channel(type), &NotificationChannel::posted, context, std::move(completion));
}

void NativeDispatcher::removeObserver(const QString &type, QObject *context)
{
    channel(type)->disconnect(context);
}

void NativeDispatcher::post(const QString &type)
{
    emit channel(type)->posted();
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
