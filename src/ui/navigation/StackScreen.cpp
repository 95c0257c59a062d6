#include "ui/navigation/StackScreen.h"

#include "core/Scheduler.h"

using namespace std::chrono_literals;

namespace {
constexpr auto kLateFillDelay = 400ms;
}

void StackScreen::start(const QVariant &data, const QVariantMap &restoredProperties)
{
    m_data = data;
    m_restoredProperties = restoredProperties;
    initialize();
    if (m_fillsLate)
        Scheduler::after(kLateFillDelay, this, [this] { build(); });
    else
        build();
}

void StackScreen::setData(const QVariant &data)
{
    m_data = data;
    refresh();
}

void StackScreen::refresh()
{
    if (!m_isBuilt)
        return;
    commitData();
    emit committed();
}

void StackScreen::build()
{
    m_isBuilt = true;
    commitData();
    emit committed();
    if (!m_restoredProperties.isEmpty())
        restoreProperties();
    emit built();
}
