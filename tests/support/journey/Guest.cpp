/*
 * Plays a person at the app's window: finds items by Target, sends mouse, wheel and key events,
 * and waits for what should appear. Waiting goes mainly through waitFor(), which throws with a
 * screenshot and the visible texts when its condition does not come true. Taps first pass through
 * reach(), which scrolls the item into view and lets it come to a standstill. Searches keep to
 * scope(), the topmost modal popup or else the whole window. Toasts are noted as they appear, so
 * watchToasts() must be called before the first one that seeToast() shall find.
 */
#include "support/journey/Guest.h"

#include "support/TestSupport.h"
#include "ui/controls/Picture.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/navigation/ViewHost.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/Toast.h"

#include <QDir>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

namespace {

QRectF sceneRectOf(const QQuickItem *item)
{
    return item->mapRectToScene({0, 0, item->width(), item->height()});
}

// Searches the item tree level by level and returns null when the presenter has no host in the
// window.
QQuickItem *hostOf(const Presenter *presenter, QQuickWindow *window)
{
    // A host that is still transparent counts too.
    QList<QQuickItem *> items{window->contentItem()};
    while (!items.isEmpty()) {
        QQuickItem *item = items.takeFirst();
        if (const auto *host = qobject_cast<ViewHost *>(item); host && host->presenter() == presenter)
            return item;
        items += item->childItems();
    }
    return nullptr;
}

double numberOf(const QQuickItem *item, const char *property)
{
    return item->property(property).toDouble();
}

/// False when the list is already at that end.
bool scrollBy(QQuickItem *list, double distance)
{
    // With origin 0, margins of 10, content of 1000 and a height of 400, contentY may run from -10
    // to 610. From 500, a distance of 200 stops at 610; a second call moves nothing and returns
    // false.
    const double top = numberOf(list, "originY") - numberOf(list, "topMargin");
    const double bottom =
        numberOf(list, "originY") + numberOf(list, "contentHeight") + numberOf(list, "bottomMargin") - list->height();
    const double from = numberOf(list, "contentY");
    // The upper bound is applied first, so that content shorter than the list, whose bottom lies
    // above its top, rests at the top.
    const double to = std::max(top, std::min(bottom, from + distance));
    return std::abs(to - from) >= 1 && list->setProperty("contentY", to);
}

bool scrollsVertically(const QQuickItem *item)
{
    // A list at both ends at once has nothing to scroll.
    return item->inherits("QQuickFlickable") &&
           !(item->property("atYBeginning").toBool() && item->property("atYEnd").toBool());
}

/// Pages through the longest list in `scope`, round and round, so that each of its rows comes to exist.
void browse(QQuickItem *scope)
{
    QQuickItem *longest = nullptr;
    for (QQuickItem *item : visibleItems(scope)) {
        if (scrollsVertically(item) && (!longest || item->height() > longest->height()))
            longest = item;
    }
    // Moves by half a height, so that successive views overlap and no row is skipped. At the end,
    // the huge negative distance is cut to the top and the round begins again. reach() calls this
    // once per attempt until the target exists.
    if (longest && !scrollBy(longest, longest->height() / 2))
        scrollBy(longest, -1e9);
}

/// False when the point had to be scrolled towards, or is still outside the lists around its item.
bool isInView(QQuickItem *item, QPointF point)
{
    // Goes from the innermost list outwards, as each list around the item can hide it.
    for (QQuickItem *list = item->parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable"))
            continue;
        const QRectF view = sceneRectOf(list);
        // Near means less than 24 pixels from the upper or lower edge, or beyond it. In a view
        // from 100 to 500, with its centre at 300, that is above 124 or below 476.
        const bool isNearEdge = std::abs(point.y() - view.center().y()) > view.height() / 2 - 24;
        // Brings the point towards the centre. When the list is already at its end, scrollBy()
        // returns false and a point near the edge is accepted, provided it is inside the view.
        if (isNearEdge && scrollsVertically(list) && scrollBy(list, point.y() - view.center().y()))
            return false;
        if (!view.contains(point))
            return false;
    }
    return sceneRectOf(item->window()->contentItem()).contains(point);
}

QString shotsFolder()
{
    return qEnvironmentVariable("ZORVIK_SHOTS");
}

// Fades inside the views announce no end, and on a busy machine they lag behind the clock. A longer one lags with them.
void waitForFades()
{
    QVariantAnimation fade;
    fade.setStartValue(0);
    fade.setEndValue(1);
    fade.setDuration(static_cast<int>(Scheduler::scaled(std::chrono::milliseconds(600)).count()));
    fade.start();
    EXPECT_TRUE(waitUntil([&] { return fade.state() == QAbstractAnimation::Stopped; }));
}

} // namespace

void Guest::tap(const Target &target)
{
    tapAt(target, {0.5, 0.5});
}

void Guest::doubleTap(const Target &target)
{
    // The point is found once and both clicks follow without a wait between them, which could
    // otherwise part them too far for a double click.
    const QPoint point = scrollTo(target).toPoint();
    QTest::mouseClick(window(), Qt::LeftButton, {}, point);
    QTest::mouseClick(window(), Qt::LeftButton, {}, point);
}

// The share is measured from the item's upper left corner: {0.5, 0.84} in an item of 400 by 800 is
// the point (200, 672).
void Guest::tapAt(const Target &target, QPointF share)
{
    QTest::mouseClick(window(), Qt::LeftButton, {}, reach(target, share).toPoint());
}

void Guest::fill(const Target &input, const QString &text)
{
    // The tap gives the input the focus, which the keys that follow depend on.
    tap(input);
    QTest::keySequence(window(), QKeySequence::SelectAll);
    QTest::keyClick(window(), Qt::Key_Backspace);
    type(text);
}

void Guest::type(const QString &text)
{
    // Qt's key codes for letters are those of the capitals, so 'a' is sent as Key_A, while the
    // text keeps the letter as it is.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, window(), Qt::Key(letter.toUpper().unicode()), QString(letter), {});
}

void Guest::drag(QPointF from, QPointF to)
{
    constexpr int kSteps = 12;
    constexpr int kStepMs = 16;
    waitForRest();
    QTest::mousePress(window(), Qt::LeftButton, {}, from.toPoint());
    // A drag from y 600 to 240 moves 30 pixels every 16 ms, and the last step lands exactly on
    // `to`.
    for (int step = 1; step <= kSteps; ++step)
        QTest::mouseMove(window(), (from + (to - from) * step / kSteps).toPoint(), kStepMs);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, to.toPoint(), kStepMs);
}

void Guest::turnWheel(QPointF at, int notches)
{
    waitForRest();
    // A positive count scrolls towards the end: 2 notches of 120 make an angle delta of -240.
    QWheelEvent event(at, window()->mapToGlobal(at), {}, {0, -notches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window(), &event);
}

void Guest::pressKey(Qt::Key key)
{
    // A toast would take the back key for itself.
    waitFor([this] { return isAtRest() && std::ranges::all_of(PopupLayer::shared().popups(), &BasePopup::isModal); },
            "the toasts to go");
    QTest::keyClick(window(), key);
}

QQuickItem *Guest::see(const Target &target)
{
    QQuickItem *item = nullptr;
    waitFor([&] { return (item = target.findIn(scope())) != nullptr; }, target.description());
    return item;
}

void Guest::seeNo(const Target &target)
{
    // Asks for rest as well, since an item can be missing for a moment while screens change.
    waitFor([&] { return isAtRest() && !sees(target); }, target.description() + " to go");
}

bool Guest::sees(const Target &target) const
{
    return target.findIn(scope()) != nullptr;
}

void Guest::seeScreen(Screens::Id id)
{
    waitFor([&] { return BaseHandler::root().activeScreenId() == id && isAtRest(); }, Screens::text(id));
}

void Guest::seeToast(const QString &text)
{
    waitFor([&] { return m_toasts.contains(text); }, "the toast \"" + text + '"');
    // Removes every toast with this text, so two alike count as one, and a later one has to be
    // waited for anew.
    m_toasts.removeAll(text);
}

void Guest::seeTiles()
{
    const QQuickItem *map = see(Target::ofType("TileMap"));
    const QRect area = map->mapRectToScene(map->boundingRect()).toRect();
    // The ground has another colour than any tile.
    const auto isCovered = [&] {
        // The grab is in device pixels. Scaling it to the window's size lets scene coordinates
        // address it directly.
        const QImage picture = window()->grabWindow().scaled(window()->size());
        int bare = 0;
        for (int y = area.top(); y < area.bottom(); y += 8) {
            for (int x = area.left(); x < area.right(); x += 8) {
                const QColor colour = picture.pixelColor(x, y);
                bare += std::abs(colour.red() - 238) <= 1 && std::abs(colour.blue() - 238) <= 1;
            }
        }
        // An area of 400 by 800 gives 5000 samples at every eighth pixel. Up to nine may match the
        // ground, as a tile can contain that colour too.
        return bare < 10;
    };
    waitFor(isCovered, "the tiles");
}

void Guest::seeWebPage(const QString &path)
{
    const auto isDrawn = [&] {
        const QQuickItem *view = Target::ofType("WebSurface").findIn(window()->contentItem());
        // The path is compared by its beginning, so "/pay" also accepts "/pay/12".
        if (!view || !view->property("url").toUrl().path().startsWith(path) || view->property("loading").toBool())
            return false;
        // A loaded page may not be painted yet, so a pixel near the view's left edge is compared
        // with the page colour. The grab is not scaled here, so the point is: at a ratio of 2, (2,
        // 32) becomes (4, 64).
        const QPointF margin = view->mapToScene({2, 32}) * window()->effectiveDevicePixelRatio();
        return window()->grabWindow().pixelColor(margin.toPoint()) == QColor(0xFBF8F3);
    };
    waitFor([&] { return isAtRest() && isDrawn(); }, "the page " + path);
}

QStringList Guest::texts() const
{
    QStringList result;
    for (const QQuickItem *item : visibleItems(scope()))
        result.append(shownTextOf(item));
    result.removeAll(QString());
    return result;
}

void Guest::waitFor(const std::function<bool()> &condition, const QString &what)
{
    if (waitUntil(condition))
        return;
    // The process id keeps test processes that run side by side from overwriting each other's
    // picture.
    const QString picture =
        QDir::temp().filePath(QString("zorvik-failure-%1.png").arg(QCoreApplication::applicationPid()));
    window()->grabWindow().save(picture);
    // An exception ends the test at this step, where a mere failure would let the later steps run
    // on a wrong screen. One arg() call fills in all five places, so a "%1" within a shown text
    // stays as it is.
    throw std::runtime_error(QString("Waited in vain for %1.\nOn %2 (%3): %4\nToasts: %5")
                                 .arg(what, Screens::text(BaseHandler::root().activeScreenId()), picture,
                                      texts().join(" | "), m_toasts.join(" | "))
                                 .toStdString());
}

void Guest::waitForRest()
{
    waitFor([this] { return isAtRest(); }, "the screen to come to rest");
}

void Guest::shot(const QString &name)
{
    // Without a folder, the waits for rest, fades and pictures are skipped too.
    if (shotsFolder().isEmpty())
        return;
    const auto isLoading = [](QQuickItem *item) {
        // A picture that has failed is not waited for, as it would never become ready.
        return qobject_cast<Picture *>(item) && !item->property("source").toString().isEmpty() &&
               !item->property("ready").toBool() && !item->property("failed").toBool();
    };
    waitForRest();
    waitForFades();
    waitFor([&] { return isAtRest() && std::ranges::none_of(visibleItems(window()->contentItem()), isLoading); },
            "the pictures");
    shotAtOnce(name);
}

void Guest::shotAtOnce(const QString &name)
{
    if (shotsFolder().isEmpty())
        return;
    waitForFades();
    QDir().mkpath(shotsFolder());
    const QString path = shotsFolder() + '/' + name + ".png";
    EXPECT_TRUE(window()->grabWindow().save(path)) << "Cannot save " << path.toStdString();
}

void Guest::watchToasts()
{
    // The window as context ends the connection when the window is destroyed.
    QObject::connect(&PopupLayer::shared(), &PopupLayer::added, window(), [this](BasePopup *popup) {
        if (const auto *toast = qobject_cast<Toast *>(popup))
            m_toasts.append(toast->text());
    });
}

QQuickItem *Guest::scope() const
{
    const QList<BasePopup *> &popups = PopupLayer::shared().popups();
    // Searches from the end of the list, so the modal popup added last wins, and passes over
    // toasts.
    const auto modal = std::find_if(popups.crbegin(), popups.crend(), std::mem_fn(&BasePopup::isModal));
    return modal == popups.crend() ? window()->contentItem() : hostOf(*modal, window());
}

bool Guest::isAtRest() const
{
    const auto isBusy = [](const BasePopup *popup) {
        // The loader keeps the app busy even when it stands still. Popups that are not modal never
        // do.
        return popup->isModal() && (!popup->isAtRest() || popup->id() == Screens::BUSY_LOADER);
    };
    const ClStackScreenNavigator &navigator = BaseHandler::root().navigator();
    return !navigator.isTransitionActive() && navigator.activeScreen()->isBuilt() &&
           std::ranges::none_of(PopupLayer::shared().popups(), isBusy);
}

QPointF Guest::reach(const Target &target, QPointF share)
{
    const auto isUnderToast = [this](QQuickItem *item, QPointF point) {
        return std::ranges::any_of(PopupLayer::shared().popups(), [&](const BasePopup *popup) {
            const QQuickItem *host = popup->isModal() ? nullptr : hostOf(popup, window());
            // A toast in motion blocks every point, as it may still slide over it; one at rest
            // blocks only what it covers. Items inside the toast itself are exempt.
            return host && !host->isAncestorOf(item) && (!popup->isAtRest() || sceneRectOf(host).contains(point));
        });
    };
    std::optional<QPointF> point;
    waitFor(
        [&] {
            // Clears the point for this attempt, so one that fails starts the comparison over.
            // Places of 300, 290 and 290 are accepted at the third attempt.
            const std::optional<QPointF> before = std::exchange(point, std::nullopt);
            waitForFrame();
            if (!isAtRest())
                return false;
            QQuickItem *item = target.findIn(scope());
            if (!item) {
                browse(scope());
                return false;
            }
            const QPointF place = item->mapToScene({item->width() * share.x(), item->height() * share.y()});
            // The order matters: isInView() may scroll, which is not done for a disabled item.
            if (item->isEnabled() && isInView(item, place) && !isUnderToast(item, place))
                point = place;
            // It has to stand still for a frame.
            return point && point == before;
        },
        target.description() + " to come within reach");
    return *point;
}

void Guest::waitForFrame()
{
    // Animations advance on a timer of their own, so two frames in a row can show the same moment.
    QVariantAnimation tick;
    tick.setStartValue(0);
    tick.setEndValue(1);
    tick.setDuration(1);
    tick.start();
    EXPECT_TRUE(waitUntil([&] { return tick.state() == QAbstractAnimation::Stopped; }));

    // Listens before asking for the frame, so that the signal cannot be missed. Without update(),
    // a window with nothing to change might draw none.
    const QSignalSpy frames(window(), &QQuickWindow::afterAnimating);
    window()->update();
    EXPECT_TRUE(waitUntil([&] { return !frames.isEmpty(); }));
}
