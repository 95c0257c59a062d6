#pragma once

#include "core/Screens.h"
#include "support/journey/Target.h"

#include <QPointF>
#include <QStringList>

#include <functional>

class QQuickWindow;

/// Eyes and fingers on the running app. Only what lies in the top modal popup, if there is one, can be seen or touched.
/// Every call waits for what it needs; when that never comes, it fails the test, tells what was on screen, and ends it.
class Guest {
public:
    virtual ~Guest() = default;

    // Touching. The target is scrolled into view first.

    void tap(const Target &target);
    void doubleTap(const Target &target);
    /// `share` is the place in the target, from (0, 0) to (1, 1).
    void tapAt(const Target &target, QPointF share);
    /// Taps an input, named by its prompt or text, and replaces what it holds.
    void fill(const Target &input, const QString &text);
    void type(const QString &text);
    void drag(QPointF from, QPointF to);
    void turnWheel(QPointF at, int notches);
    void pressKey(Qt::Key key);
    void pressBack() { pressKey(Qt::Key_Escape); }
    /// Gives the target's centre on the stage.
    QPointF scrollTo(const Target &target) { return reach(target, {0.5, 0.5}); }

    // Looking. Nothing is scrolled.

    QQuickItem *see(const Target &target);
    void seeNo(const Target &target);
    bool sees(const Target &target) const;
    void seeScreen(Screens::Id id);
    /// A toast with this text has been shown since the last call that found one.
    void seeToast(const QString &text);
    /// Until no bare ground shows in the map.
    void seeTiles();
    /// Until the sandbox's page whose path begins like this is loaded and drawn.
    void seeWebPage(const QString &path);
    QStringList texts() const;

    void waitFor(const std::function<bool()> &condition, const QString &what = "a condition");
    /// Until nothing slides or fades, the active screen is filled, and the busy popup is gone.
    void waitForRest();
    void waitForFrame();
    /// Saves NAME.png in the folder that ZORVIK_SHOTS names, if it names one.
    void shot(const QString &name);
    /// The same for a state that never comes to rest.
    void shotAtOnce(const QString &name);

protected:
    virtual QQuickWindow *window() const = 0;
    /// Called once the popup layer exists.
    void watchToasts();
    const QStringList &toasts() const { return m_toasts; }
    /// The top modal popup, else the whole stage.
    QQuickItem *scope() const;
    bool isAtRest() const;

private:
    QPointF reach(const Target &target, QPointF share);

    QStringList m_toasts;
};
