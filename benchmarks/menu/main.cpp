/*
 * Compares the menu's processor time in two ways and exits with failure when a ratio exceeds its
 * limit. The first scrolls the app's list and a bare list of the same products by equal steps and
 * sets their costs per frame against each other. The second opens a long and a short section, as a
 * list and as a product screen. Both use one RunningApp, and scrolling comes first because the
 * second leaves the scheduler sped up.
 */
#include "Measure.h"
#include "RunningApp.h"

#include "domain/catalogue/DataManager.h"
#include "features/menu/MenuDp.h"
#include "support/TestSupport.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// A brisk flick: 1,500 points a second.
constexpr auto kFramePeriod = 16ms;
constexpr int kPointsPerFrame = 24;
// At 24 points a step a sample moves the list 3,600 points. The warm-up and the seven pairs of
// scrollRatio() make eight samples, 28,800 points in all.
constexpr int kStepsPerSample = 150;
constexpr int kNoSection = 0;
constexpr int kImageReady = 1;

void require(const std::function<bool()> &condition, const char *what)
{
    if (!waitUntil(condition))
        qFatal("Waited in vain for %s", what);
}

void drawFrame(QQuickWindow &window)
{
    QEventLoop loop;
    // Queued, so that the quit is delivered inside exec(). A quit that came before exec() began
    // would be lost, and the wait would not end.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    window.update();
    loop.exec();
}

QQuickItem *listIn(QQuickWindow &window)
{
    for (QQuickItem *item : visibleItems(window.contentItem())) {
        if (item->inherits("QQuickListView"))
            return item;
    }
    // An ordinary answer while a screen is still being built; open() polls until it changes.
    return nullptr;
}

/// A list without its pictures would be fast, and must not pass for a good figure.
void waitForPictures(QQuickWindow &window)
{
    require(
        [&window] {
            const auto isPicture = [](QQuickItem *item) {
                return item->inherits("Picture") || item->inherits("QQuickImage");
            };
            const auto isShown = [](QQuickItem *item) {
                return item->property("ready").toBool() || item->property("status").toInt() == kImageReady;
            };
            QList<QQuickItem *> pictures = visibleItems(listIn(window));
            pictures.removeIf(std::not_fn(isPicture));
            // all_of is true of an empty range, so a list that has no pictures yet has to be ruled
            // out separately.
            return !pictures.isEmpty() && std::ranges::all_of(pictures, isShown);
        },
        "the pictures");
}

/// Scrolls on from where the list stands, so every picture that comes into view has to be fetched and decoded.
double secondsPerFrame(QQuickWindow &window)
{
    QQuickItem *list = listIn(window);
    QEventLoop pause;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, &pause, &QEventLoop::quit);
    beat.start(kFramePeriod);

    // A virtual display has no refresh rate to wait for, so a picture that arrives or fades in adds frames between
    // beats.
    int frames = 0;
    // With pause as its context the lambda runs on the GUI thread, even when a render thread emits
    // the signal, so the counter needs no lock. The connection ends with the sample.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &pause, [&frames] { ++frames; });

    const double seconds = Measure::cpuSeconds([&] {
        for (int step = 0; step < kStepsPerSample; ++step) {
            list->setProperty("contentY", list->property("contentY").toDouble() + kPointsPerFrame);
            drawFrame(window);
            // Sleeping until the next beat costs no processor time. A beat that fires while
            // drawFrame() is still waiting is lost, and the step then waits for the one after it.
            pause.exec();
        }
    });
    const double perFrame = seconds / frames;
    // Not measured. The processor time is that of the whole process, so pictures still being
    // decoded here would be charged to the other window's sample.
    waitForPictures(window);
    return perFrame;
}

/// Without the slide, whose frames would cost both sections the same and so hide a difference.
void open(RunningApp &app, Screens::Id screen, int id)
{
    app.root().pushScreen(screen, id, {});
    QEventLoop loop;
    QObject::connect(app.root().navigator().activeScreen(), &StackScreen::built, &loop, &QEventLoop::quit);
    loop.exec();
    require([&app] { return listIn(*app.window()) != nullptr; }, "the list");
    drawFrame(*app.window());
}

void goBack(RunningApp &app)
{
    app.root().popScreen({});
    require([&app] { return app.root().navigator().activeScreen()->isBuilt(); }, "the screen below");
    // Draws the screen below now, so that this work does not fall into the next measured opening.
    drawFrame(*app.window());
}

QList<int> productsOf(int section)
{
    return CategoriesManager::shared().getItem(section).products;
}

// Takes the texts and pictures from the app's own rowOf(), so that both lists show the same
// content.
QVariantList plainRecords(const QList<int> &ids)
{
    QVariantList records;
    for (const int id : ids) {
        const MenuProductRow row = MenuDp::rowOf(ProductsManager::shared().getProduct(id));
        records.append(QVariantMap{
            {"name", row.name}, {"description", row.description}, {"picture", row.picture}, {"price", row.priceText}});
    }
    return records;
}

double scrollRatio(RunningApp &app)
{
    open(app, Screens::MENU, Sandbox::kLongSectionId);
    waitForPictures(*app.window());
    const QQuickItem *list = listIn(*app.window());

    QQuickView bare;
    bare.setResizeMode(QQuickView::SizeRootObjectToView);
    // Same size, one window width to the right, so that neither window covers the other.
    bare.setGeometry(app.window()->geometry().translated(app.window()->width(), 0));
    // These have to be set before setSource(), which creates the root object. RetainJSObjects
    // keeps the records a JavaScript array, where the default would convert them back into a
    // variant list. The pitch is the app's average row height, so a step brings equally many rows
    // into view: 10,000 points over 80 rows would give 125.
    bare.setInitialProperties({
        {"products", bare.engine()
                         ->toScriptValue(plainRecords(productsOf(Sandbox::kLongSectionId)))
                         .toVariant(QJSValue::RetainJSObjects)},
        {"rowPitch", qRound(list->property("contentHeight").toDouble() / list->property("count").toInt())},
    });
    bare.setSource(QUrl::fromLocalFile(BARE_LIST));
    bare.show();
    waitForPictures(bare);

    const double ratio = Measure::medianRatio(
        7, [&] { return secondsPerFrame(*app.window()); }, [&] { return secondsPerFrame(bare); });
    goBack(app);
    return ratio;
}

double openGrowth(RunningApp &app, Screens::Id screen, int inLongSection, int inShortSection)
{
    // Only the opening is timed. Loading the pictures and going back happen off the clock, and
    // each sample starts from the same screen.
    const auto openSeconds = [&](int id) {
        const double seconds = Measure::cpuSeconds([&] { open(app, screen, id); });
        waitForPictures(*app.window());
        goBack(app);
        return seconds;
    };
    return Measure::medianRatio(
        15, [&] { return openSeconds(inLongSection); }, [&] { return openSeconds(inShortSection); });
}

/// The worse of the list and the pager.
double menuOpenGrowth(RunningApp &app)
{
    // Of five products it gives the third, ids[2]. The section must not be empty.
    const auto middleOf = [](int section) {
        const QList<int> ids = productsOf(section);
        return ids[ids.size() / 2];
    };
    // An empty screen to start from costs next to nothing to put away, and the speed takes out the prescribed wait.
    open(app, Screens::MENU, kNoSection);
    Scheduler::setSpeed(1000);
    const double list = openGrowth(app, Screens::MENU, Sandbox::kLongSectionId, Sandbox::kShortSectionId);
    const double pager =
        openGrowth(app, Screens::PRODUCT, middleOf(Sandbox::kLongSectionId), middleOf(Sandbox::kShortSectionId));
    return std::max(list, pager);
}

} // namespace

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    RunningApp app("large");

    Measure::Report report;
    report.add("scroll_ratio", scrollRatio(app), 1.5);
    report.add("menu_open_growth", menuOpenGrowth(app), 2);
    return report.exitCode();
}
