#pragma once

#include "Monkey.h"
#include "Shortcuts.h"
#include "support/journey/Journey.h"

#include <QMap>

/// A journey without a plan. It expects nothing that depends on timing: only no crash, no hang and no warning.
/// Whatever is tapped or typed, it stays on loopback and in folders of its own.
class RandomJourney : public Journey {
protected:
    RandomJourney();
    ~RandomJourney() override;

    /// Call it once the app is launched.
    void begin(int seed);
    /// Sends that many random events, or fewer when the test has failed.
    void wander(int events);
    /// Wanders until the app is past its start. False when that many events did not get it there.
    bool wanderToMainScreen(int events);
    /// Takes the next shortcut of an endless shuffled tour, unless the app is in the middle of something.
    void takeShortcut();
    /// Lets replies arrive and transitions end, as far as they do within a few seconds.
    void settle();

private:
    void fenceIn();
    void note(const QString &deed);

    QTemporaryDir m_home;
    QRandomGenerator m_random;
    std::optional<Monkey> m_monkey;
    QList<Shortcut> m_tour;
    QStringList m_deeds;
    QMap<QString, int> m_eventsByPlace;
};
