#include "core/Clock.h"

namespace {
qint64 offsetMs = 0;
}

QDateTime Clock::now()
{
    return QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() + offsetMs);
}

void Clock::set(const QDateTime &moment)
{
    offsetMs = moment.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
}
