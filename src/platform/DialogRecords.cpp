/*
 * Fills in what the dialog records derive: a request's uid and the three forms of one chosen
 * moment.
 */
#include "platform/DialogRecords.h"

#include "core/DateTime.h"

#include <QUuid>

// Here `uid` in the initialiser means the parameter, not the member.
MApiRequest::MApiRequest(QString service, QString method, QString uid, QString action)
    : uid(uid.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : std::move(uid)),
      service(std::move(service)), method(std::move(method)), action(std::move(action))
{
}

DateTimeChoice DateTimeChoice::of(const QDateTime &moment)
{
    return {moment, moment.toMSecsSinceEpoch(), DateTime::getUtcTimestampFromDate(moment)};
}
