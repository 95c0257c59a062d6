/*
 * Exercises the event bus, the manager's view of the time and a delayed call that can be armed
 * again. The bus and the manager are shared objects, so observers are tied to local QObjects. The
 * timed tests speed up the Scheduler and wait on a condition instead of sleeping.
 */
#include "core/AppManager.h"
#include "core/Clock.h"
#include "core/NativeDispatcher.h"
#include "core/Scheduler.h"
#include "support/TestSupport.h"

namespace {

TEST(NativeDispatcher, ObserversMayChangeTheBusWhileTheyAreCalled)
{
    NativeDispatcher &bus = NativeDispatcher::shared();
    QString calls;
    QObject first, removed, added;
    auto destroyed = std::make_unique<QObject>();
    bus.addObserver("cart", &first, [&] {
        calls += "first ";
        bus.removeObserver("cart", &first);
        bus.removeObserver("cart", &removed);
        // An observer destroyed during a post must be skipped by that same post, although it was
        // registered when the post began.
        destroyed.reset();
        bus.addObserver("cart", &added, [&] { calls += "added "; });
        bus.post("network");
    });
    bus.addObserver("cart", &removed, [&] { calls += "removed "; });
    bus.addObserver("cart", destroyed.get(), [&] { calls += "destroyed "; });
    bus.addObserver("network", &removed, [&] { calls += "network "; });

    bus.post("cart");
    // The nested post still reaches "removed", which left "cart" but not "network"; "added" has to
    // wait for the next "cart" post.
    EXPECT_EQ(calls, "first network ");
    bus.post("cart");
    EXPECT_EQ(calls, "first network added ");
}

TEST(NativeDispatcher, APostCarriesItsDataAndReachesEachObserverOnce)
{
    NativeDispatcher &bus = NativeDispatcher::shared();
    QObject observer;
    QStringList calls;
    const auto note = [&](const NativeEvent &event) { calls << event.type + "=" + event.data.toString(); };
    bus.addObserver("cart", &observer, note);
    // Registering the same object again for one event must not double its calls.
    bus.addObserver("cart", &observer, note);
    bus.post("cart", 3);
    bus.post("cart");
    EXPECT_EQ(calls, QStringList({"cart=3", "cart="}));

    bus.removeObserver("cart", &observer);
    bus.addObserver("cart", &observer, note);
    bus.post("cart", "again");
    EXPECT_EQ(calls.last(), "cart=again");
    EXPECT_EQ(calls.size(), 3);
}

TEST(AppManager, NowStandsStillBetweenTicks)
{
    Scheduler::setSpeed(100);
    AppManager &manager = AppManager::shared();
    manager.init();
    const QDateTime start = manager.now();

    Clock::set(start.addDays(1));
    // Moving the clock is not enough: now() keeps its value until a tick picks up the new time.
    EXPECT_EQ(manager.now(), start);
    EXPECT_TRUE(waitUntil([&] { return manager.now() >= start.addDays(1); }));
}

// A refresh that re-arms itself, and is armed again by a reply meanwhile, stays one refresh a second.
TEST(PendingCall, ArmingItWhileItWaitsKeepsOneCallAndCancellingDropsIt)
{
    Scheduler::setSpeed(100);
    const std::chrono::seconds delay(1);
    QObject owner;
    int calls = 0;
    PendingCall call(delay, &owner, [&] { ++calls; });
    call.arm();
    call.arm();
    EXPECT_TRUE(call.isPending());
    EXPECT_TRUE(waitUntil([&] { return calls > 0; }));
    call.arm();
    call.cancel();
    // Waiting three delays gives a call that survived cancel() time to show itself.
    EXPECT_FALSE(waitUntil([&] { return calls > 1; }, Scheduler::scaled(3 * delay)));
    EXPECT_EQ(calls, 1);
}

} // namespace
