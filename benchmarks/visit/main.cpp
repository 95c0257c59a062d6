// What a long visit costs: the frames drawn while the guest does nothing, and the memory that browsing leaves behind.

#include "Measure.h"
#include "RunningApp.h"

#include "core/Scheduler.h"
#include "domain/cart/CartManager.h"
#include "domain/catalogue/DataManager.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kPizzaSection = 10;
// Has to be a product of kPizzaSection, because walkRound() taps its name in that section's menu.
constexpr int kPizza = 105;
constexpr int kCartProducts[] = {104, 105, 501, 503};

// Long enough for the pictures to arrive and fade in.
constexpr int kSettleMs = 2000;
constexpr int kIdleMs = 5000;

constexpr int kEarlyRounds = 20;
constexpr int kAllRounds = 200;
// Shortens the slides and the prescribed waits. Every screen is still built, filled and drawn.
constexpr double kRoundSpeed = 20;

void fillCart(RunningApp &app)
{
    for (const int id : kCartProducts)
        CartManager::shared().add(ProductsManager::shared().getProduct(id), {}, 1);
    // Returns with no popup open, so the taps that follow meet a clear screen.
    app.waitFor([] { return PopupLayer::shared().popups().isEmpty(); }, "the banners to go");
}

void openCart(RunningApp &app)
{
    app.tap(Target("Cart"));
    app.seeScreen(Screens::CART);
}

void goBackTo(RunningApp &app, Screens::Id screen)
{
    app.tap(Target("Back"));
    app.seeScreen(screen);
}

double idleFrames(RunningApp &app)
{
    openCart(app);
    QTest::qWait(kSettleMs);
    // Made after the settling time, so earlier frames do not count. The signal comes on the GUI
    // thread before each frame is synchronised.
    const QSignalSpy frames(app.window(), &QQuickWindow::afterAnimating);
    QTest::qWait(kIdleMs);
    // Read before going back, whose frames the spy would count too.
    const qsizetype count = frames.size();
    goBackTo(app, Screens::MAIN);
    return static_cast<double>(count);
}

// Starts and ends on the main screen, so rounds can follow one another. The names are tapped as
// translated into the current language.
void walkRound(RunningApp &app)
{
    app.tap(translate(CategoriesManager::shared().getItem(kPizzaSection).name));
    app.seeScreen(Screens::MENU);
    app.tap(translate(ProductsManager::shared().getProduct(kPizza).name));
    app.seeScreen(Screens::PRODUCT);
    openCart(app);
    for (const Screens::Id screen : {Screens::PRODUCT, Screens::MENU, Screens::MAIN})
        goBackTo(app, screen);
}

double memoryAfter(RunningApp &app, int rounds)
{
    for (int round = 0; round < rounds; ++round)
        walkRound(app);
    QTest::qWait(kSettleMs);
    return Measure::memoryOf(getpid(), "VmRSS");
}

double memoryGrowth(RunningApp &app)
{
    // Stays in force afterwards, so main() counts the idle frames first, at normal speed.
    Scheduler::setSpeed(kRoundSpeed);
    const double early = memoryAfter(app, kEarlyRounds);
    // Runs 180 rounds on top of the first 20, so it compares the memory after 200 rounds with that
    // after 20. Going from 300 to 309 MiB gives 1.03, within the limit of 1.05.
    return memoryAfter(app, kAllRounds - kEarlyRounds) / early;
}

} // namespace

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    RunningApp app("one-restaurant");
    fillCart(app);

    Measure::Report report;
    report.add("idle_frames", idleFrames(app), 0);
    report.add("memory_growth", memoryGrowth(app), 1.05);
    return report.exitCode();
}
