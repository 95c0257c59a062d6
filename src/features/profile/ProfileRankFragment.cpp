/*
 * Feeds the rank card from `User::client()`, which the getters read afresh at each call, so no
 * copy of the rank is kept here. `commitData` starts or stops a one-second cycle; each `tick`
 * announces a change, so that the view reads the countdown again, and arms the next one.
 */
#include "features/profile/ProfileRankFragment.h"

#include "api/ApiRequests.h"
#include "core/Clock.h"
#include "core/Countdown.h"
#include "core/LocalesManager.h"
#include "domain/account/AuthManager.h"
#include "domain/account/User.h"

namespace {

// Milliseconds that must be exceeded between two profile requests, as an expired rank would
// otherwise cause one every second.
constexpr qint64 kMsBetweenUpdates = 60000;

MRank rank()
{
    return User::client().rank.value_or(MRank());
}

} // namespace

ProfileRankFragment::ProfileRankFragment(QObject *parent)
    : QObject(parent), m_tick(std::chrono::seconds(1), this, [this] { tick(); })
{
}

bool ProfileRankFragment::hasRank()
{
    return User::client().rank.has_value();
}

QString ProfileRankFragment::name()
{
    return rank().name;
}

QString ProfileRankFragment::discount()
{
    return translate("FRAGMENT_PROFILE_RANK_DISCOUNT") + ' ' + QString::number(rank().discount) + '%';
}

QString ProfileRankFragment::timeLeft()
{
    const QDateTime now = Clock::now();
    const std::optional<QDateTime> expiry = rank().expiry;
    // A blank keeps the line, and its height, while there is nothing to count down to.
    if (!expiry || now >= *expiry || !AuthManager::shared().isAuthed())
        return QStringLiteral(" ");
    return translate("FRAGMENT_PROFILE_RANK_TIME_TITLE") + ' ' + countdownText(now.secsTo(*expiry));
}

void ProfileRankFragment::commitData()
{
    if (hasRank()) {
        tick();
        return;
    }
    // `tick` arms itself without looking for a rank, so the cycle has to be stopped here once the
    // rank is gone.
    m_tick.cancel();
    emit changed();
}

void ProfileRankFragment::tick()
{
    const QDateTime now = Clock::now();
    const std::optional<QDateTime> expiry = rank().expiry;
    // With an expiry of 12:00:00, the first tick at or after that time asks at once, because
    // `m_lastUpdate` is still empty. If the rank stays expired, a tick exactly 60000 ms later is
    // still held back and the next one asks again.
    if (expiry && now >= *expiry && (!m_lastUpdate || m_lastUpdate->msecsTo(now) > kMsBetweenUpdates)) {
        m_lastUpdate = now;
        ApiRequests::getProfile();
    }
    emit changed();
    m_tick.arm();
}
