#include "core/AppManager.h"

#include "core/Clock.h"
#include "core/Scheduler.h"

AppManager &AppManager::shared()
{
    static AppManager manager;
    return manager;
}

void AppManager::init()
{
    tick();
    if (m_startedAt.isValid())
        return;
    m_startedAt = m_now.toOffsetFromUtc(m_now.offsetFromUtc());
    Scheduler::every(std::chrono::seconds(1), this, [this] { tick(); });
}

QDateTime AppManager::now() const
{
    return m_now;
}

int AppManager::timezoneOffset() const
{
    return -m_startedAt.offsetFromUtc() / 60;
}

void AppManager::tick()
{
    m_now = Clock::now();
}
