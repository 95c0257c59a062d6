/*
 * Reads, moves and judges the time of the order being composed. The delivery type in CurrentOrder
 * decides on each call whether the courier time or the pick-up time is meant, so a change of type
 * switches to the other stored value. The setters store whole minutes, and isAcceptable gives the
 * final verdict.
 */
#include "domain/order/OrderTime.h"

#include "core/AppManager.h"
#include "core/Config.h"
#include "domain/order/CurrentOrder.h"
#include "domain/place/Place.h"
#include "domain/place/PointsWorktime.h"

namespace {

constexpr qint64 kMinute = 60;

bool isPickUp()
{
    return CurrentOrder::deliveryId() == Config::delivery_type_self;
}

void store(const QDateTime &moment)
{
    if (isPickUp())
        CurrentOrder::setSelfTimeDate(moment);
    else
        CurrentOrder::setDeliveryTimeDate(moment);
}

// Seconds are dropped. On a day when the clock jumps from 02:00 to 03:00, 02:30 may not exist; two
// and a half hours after the start of the day is then 03:30.
QDateTime minuteOf(QDate day, QTime time)
{
    const QTime minute(time.hour(), time.minute());
    const QDateTime moment(day, minute);
    // A clock change can skip a time of day; the hour after it stands in.
    return moment.isValid() ? moment : day.startOfDay().addMSecs(minute.msecsSinceStartOfDay());
}

bool isOpenAt(const QDateTime &moment)
{
    if (!isPickUp())
        return Place::isWorking(CurrentOrder::deliveryId(), moment);
    const QTime time = moment.time();
    return PointsWorktime::shared().isWorking(CurrentOrder::point().id, moment, time.hour(), time.minute());
}

} // namespace

std::optional<QDateTime> OrderTime::value()
{
    return isPickUp() ? CurrentOrder::selfTimeDate() : CurrentOrder::deliveryTimeDate();
}

QDateTime OrderTime::earliest()
{
    return AppManager::shared().now().addSecs(CurrentOrder::leadMinutes(CurrentOrder::deliveryId()) * kMinute);
}

void OrderTime::keepAhead()
{
    if (isPickUp())
        CurrentOrder::initSelfTime(true);
    else
        CurrentOrder::initCourierTime(true);
}

void OrderTime::setDay(QDate day)
{
    // While no time is set, the time of day comes from the earliest moment.
    store(minuteOf(day, value().value_or(earliest()).time()));
}

bool OrderTime::setTimeOfDay(QTime time)
{
    const QDateTime candidate = minuteOf(value().value_or(earliest()).date(), time);
    if (!Place::isWorking(CurrentOrder::deliveryId(), candidate))
        return false;
    store(candidate);
    return true;
}

bool OrderTime::isAcceptable()
{
    const std::optional<QDateTime> moment = value();
    if (!moment || !isOpenAt(*moment))
        return false;
    // No courier can be sent to a time that has passed; one that has only come closer than the lead time still counts.
    if (!isPickUp())
        return *moment >= AppManager::shared().now();
    // With a lead time of 30 minutes and an allowance of 5, a pick-up at 12:30 chosen at 12:00
    // still passes at 12:05, when it lies 300 seconds before the earliest time, and fails a second
    // later.
    return CurrentOrder::getMinDeliveryTimeValueAsWorkTime(*moment) >= -Config::getAdditionalOrderTimeMins() * kMinute;
}
