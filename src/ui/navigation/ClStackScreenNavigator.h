#pragma once

#include "ui/lists/RowModel.h"
#include "ui/navigation/StackScreen.h"
#include "ui/navigation/Transition.h"
#include "ui/navigation/Tween.h"

#include <QHash>

#include <functional>

/// The stack of screens. A move changes the stack at once; if a transition is running, the picture follows when that
/// transition has ended, so no move is ever dropped.
class ClStackScreenNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by Main")
    /// The screen on show and, during a transition, the one that is leaving.
    Q_PROPERTY(RowModel *frames READ frames CONSTANT)
    Q_PROPERTY(StackScreen *activeScreen READ activeScreen NOTIFY activeScreenChanged)
    Q_PROPERTY(StackScreen *leaving READ leaving NOTIFY transitionChanged)
    Q_PROPERTY(Pose enteringPose READ enteringPose NOTIFY posesChanged)
    Q_PROPERTY(Pose leavingPose READ leavingPose NOTIFY posesChanged)

public:
    using Factory = std::function<StackScreen *()>;

    explicit ClStackScreenNavigator(QObject *parent = nullptr);

    void addScreen(Screens::Id id, Factory factory);

    /// Without `savesCovered`, going back starts the covered screen afresh; the browsing screens still keep their
    /// category, scroll position or page.
    void pushScreen(Screens::Id id, const QVariant &data, Transition transition, bool savesCovered = true);
    /// Does nothing on the root screen; nor does `popToRootScreen`.
    void popScreen(Transition transition);
    void popToRootScreen(Transition transition);
    void popToRootScreenAndReplace(Screens::Id id, Transition transition);
    /// Drops every covered entry with this id.
    void findAndDestroy(Screens::Id id);
    /// Drops the covered screens next below the active one, down to the root, while `matches` holds for them.
    void dropCoveredWhile(const std::function<bool(Screens::Id)> &matches);

    StackScreen *activeScreen() const { return m_active; }
    Screens::Id activeScreenId() const;
    Screens::Id prevScreenId() const;
    Screens::Id rootScreenId() const;
    int stackCount() const;
    bool isTransitionActive() const { return m_leaving != nullptr; }

    RowModel *frames() { return &m_frames; }
    StackScreen *leaving() const { return m_leaving; }
    Pose enteringPose() const { return m_transition.entering(m_progress.value()); }
    Pose leavingPose() const { return m_transition.leaving(m_progress.value()); }

signals:
    void activeScreenChanged();
    /// An intent from the active screen.
    void reported(const CustomEvent &event);
    void transitionChanged();
    void posesChanged();

private:
    struct Entry {
        Screens::Id id;
        QVariant data;
        QVariantMap properties;
    };

    void activate(const Entry &entry, Transition transition);
    void showActiveScreen();
    void finishTransition();
    void updateFrames();

    QHash<Screens::Id, Factory> m_factories;
    QList<Entry> m_covered;
    StackScreen *m_active = nullptr;
    StackScreen *m_shown = nullptr;
    StackScreen *m_leaving = nullptr;
    Transition m_transition;
    Transition m_nextTransition;
    Tween m_progress{1};
    RowModel m_frames;
};
