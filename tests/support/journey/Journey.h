#pragma once

#include "core/LocalesManager.h"
#include "support/Sandbox.h"
#include "support/TestSupport.h"
#include "support/journey/Guest.h"

#include <QTemporaryDir>
#include <QUrl>

class Startup;

/// A test of the whole app: the real views, driven by real input events, against the sandbox over loopback, with time
/// sped up. A warning from QML or the theme fails it, and so does a request that the sandbox finds malformed.
class Journey : public testing::Test, protected Guest {
protected:
    struct Setup {
        /// "" leaves the choice of language to the guest, and 0 that of the restaurant.
        QString locale = qEnvironmentVariable("ZORVIK_LOCALE", "en_US");
        int owner = Sandbox::kFirstOwnerId;
        /// The phone number of a guest who is signed in already.
        QString signedInAs;
    };

    struct EarlierRun {
        /// The user's home folder for that run; "" leaves it as it is.
        QString home;
        /// The run has to end by SIGKILL.
        bool isKilled = false;
    };

    Journey();
    ~Journey() override;

    /// Call it before any other use of the sandbox.
    void useScenario(const QString &name);
    /// Call it before `launch`. The default is ZORVIK_DEVICE, else "android".
    void useDevice(const QString &name);
    Sandbox &sandbox();

    /// Starts the app with whatever the data folder holds. Once per test.
    void launch();
    /// Stores the choices of an earlier run, then launches.
    void launch(const Setup &setup);
    /// The same without a start notification, up to the filled home tab.
    void startAtHome(const Setup &setup);
    void startAtHome() { startAtHome({}); }
    void startSignedIn(const QString &phone = Sandbox::kDemoPhone) { startAtHome({.signedInAs = phone}); }

    /// Plays `steps` in a process of its own, on this test's data folder, keyring and sandbox; a `launch` after it is
    /// a restart. That process runs the test from its top, so only `useScenario` and `useDevice` may come before.
    /// Gives what that process has printed.
    QByteArray inEarlierRun(const std::function<void()> &steps) { return inEarlierRun({}, steps); }
    QByteArray inEarlierRun(const EarlierRun &how, const std::function<void()> &steps);

    /// Until the sandbox has received this many requests of the method.
    void waitForRequests(const QString &method, int count = 1);
    /// Until every request has had its final outcome.
    void waitForReplies();
    const QList<QUrl> &openedLinks() const { return m_openedLinks; }
    /// Every line that the app has logged.
    static QStringList logLines();

    QQuickWindow *window() const override;
    QString keyringFolder() const;

private:
    QTemporaryDir m_keyring;
    std::unique_ptr<Sandbox> m_sandbox;
    std::unique_ptr<Startup> m_startup;
    QList<QUrl> m_openedLinks;
    int m_earlierRuns = 0;
};
