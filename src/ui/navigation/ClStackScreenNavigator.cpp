/*
 * Changes the stack at once and lets the picture catch up. A move that takes effect ends in
 * activate, which makes and starts a new screen; showActiveScreen then begins its transition
 * unless one is running, and finishTransition shows whatever has become active in the meantime. A
 * covered screen lives on only as an entry with its id, data and saved properties, so going back
 * builds it anew.
 */
#include "ui/navigation/ClStackScreenNavigator.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcNavigation, "zorvik.navigation", QtWarningMsg)
}

ClStackScreenNavigator::ClStackScreenNavigator(QObject *parent) : QObject(parent)
{
    connect(&m_progress, &Tween::changed, this, &ClStackScreenNavigator::posesChanged);
    connect(&m_progress, &Tween::arrived, this, &ClStackScreenNavigator::finishTransition);
}

void ClStackScreenNavigator::addScreen(Screens::Id id, Factory factory)
{
    m_factories.insert(id, std::move(factory));
}

void ClStackScreenNavigator::pushScreen(Screens::Id id, const QVariant &data, Transition transition, bool savesCovered)
{
    // These screens save their properties even if the caller does not ask for it.
    static const QList<Screens::Id> browsing{Screens::MENU, Screens::PRESENTS, Screens::PRODUCT, Screens::PRESENT};
    if (m_active) {
        const bool saves = savesCovered || browsing.contains(m_active->id());
        // Every covered screen keeps its data: a news page or an order's details would come back empty without it.
        m_covered.append({m_active->id(), m_active->data(), saves ? m_active->getDataForRestored() : QVariantMap()});
    }
    activate({id, data}, transition);
}

void ClStackScreenNavigator::popScreen(Transition transition)
{
    if (!m_covered.isEmpty())
        activate(m_covered.takeLast(), transition);
}

void ClStackScreenNavigator::popToRootScreen(Transition transition)
{
    // Empties the stack and keeps only its first entry: with A, B and C covered, A becomes active
    // with nothing beneath it.
    if (!m_covered.isEmpty())
        activate(std::exchange(m_covered, {}).first(), transition);
}

void ClStackScreenNavigator::popToRootScreenAndReplace(Screens::Id id, Transition transition)
{
    m_covered.clear();
    activate({id}, transition);
}

void ClStackScreenNavigator::findAndDestroy(Screens::Id id)
{
    m_covered.removeIf([id](const Entry &entry) { return entry.id == id; });
}

void ClStackScreenNavigator::dropCoveredWhile(const std::function<bool(Screens::Id)> &matches)
{
    // The last remaining entry is the root and stays even if it matches.
    while (m_covered.size() > 1 && matches(m_covered.last().id))
        m_covered.removeLast();
}

Screens::Id ClStackScreenNavigator::activeScreenId() const
{
    return m_active ? m_active->id() : Screens::NONE;
}

Screens::Id ClStackScreenNavigator::prevScreenId() const
{
    return m_covered.isEmpty() ? Screens::NONE : m_covered.last().id;
}

Screens::Id ClStackScreenNavigator::rootScreenId() const
{
    return m_covered.isEmpty() ? activeScreenId() : m_covered.first().id;
}

int ClStackScreenNavigator::stackCount() const
{
    return static_cast<int>(m_covered.size()) + (m_active ? 1 : 0);
}

void ClStackScreenNavigator::activate(const Entry &entry, Transition transition)
{
    Q_ASSERT_X(m_factories.contains(entry.id), "no such screen", qPrintable(Screens::text(entry.id)));
    if (m_active) {
        // The old screen may still be visible while it leaves, but its intents no longer count.
        disconnect(m_active, &Presenter::reported, this, nullptr);
        // A screen on show is deleted once its transition ends. One that was replaced before it
        // was shown has to go here: if C and then D are pushed while A gives way to B, C is never
        // seen. Deletion is deferred because the move may stem from a signal of that very screen.
        if (m_active != m_shown)
            m_active->deleteLater();
    }
    m_active = m_factories.value(entry.id)();
    m_active->setParent(this);
    connect(m_active, &Presenter::reported, this, &ClStackScreenNavigator::reported);
    m_nextTransition = transition;
    m_active->start(entry.data, entry.properties);

    if (!isTransitionActive())
        showActiveScreen();
    emit activeScreenChanged();
}

void ClStackScreenNavigator::showActiveScreen()
{
    // Ends the round trip with finishTransition once the picture has caught up with the stack.
    if (m_shown == m_active)
        return;
    qCInfo(lcNavigation).noquote() << "Showing" << Screens::text(m_active->id());
    m_leaving = std::exchange(m_shown, m_active);
    m_transition = m_nextTransition;
    // The first screen has nothing to replace, and a transition without duration has nothing to
    // animate.
    if (!m_leaving || m_transition.duration.count() == 0) {
        finishTransition();
        return;
    }
    // The progress rests at 1 after the last transition, so it goes back to 0 before the new
    // screen joins the frames.
    m_progress.jumpTo(0);
    emit transitionChanged();
    updateFrames();
    m_progress.moveTo(1, m_transition.duration);
}

void ClStackScreenNavigator::finishTransition()
{
    // Cleared first, so that the frames let go of the old screen before it is deleted and the next
    // transition can start.
    StackScreen *left = std::exchange(m_leaving, nullptr);
    updateFrames();
    emit transitionChanged();
    if (left)
        left->deleteLater();
    showActiveScreen();
}

void ClStackScreenNavigator::updateFrames()
{
    Rows rows;
    if (m_leaving)
        rows.append(Row::ofObject(m_leaving));
    rows.append(Row::ofObject(m_shown));
    m_frames.setRows(rows);
}
