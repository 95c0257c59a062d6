#pragma once

#include "core/Scheduler.h"

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The rank card. It counts down to the rank's expiry, and then asks the server for the rank that follows.
class ProfileRankFragment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the info tab")
    Q_PROPERTY(bool hasRank READ hasRank NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString discount READ discount NOTIFY changed)
    /// A blank for a rank that has run out or never will.
    Q_PROPERTY(QString timeLeft READ timeLeft NOTIFY changed)

public:
    explicit ProfileRankFragment(QObject *parent);

    static bool hasRank();
    static QString name();
    static QString discount();
    static QString timeLeft();

    void commitData();

signals:
    void changed();

private:
    /// Shows the time left, and asks for the next rank once this one has run out.
    void tick();

    std::optional<QDateTime> m_lastUpdate;
    /// The next tick, a second after the last one; none while there is no rank.
    PendingCall m_tick;
};
