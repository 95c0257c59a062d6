#include "platform/DialogRecords.h"

#include "core/DateTime.h"

DateTimeChoice DateTimeChoice::of(const QDateTime &moment)
{
    return {moment, moment.toMSecsSinceEpoch(), DateTime::getUtcTimestampFromDate(moment)};
}
