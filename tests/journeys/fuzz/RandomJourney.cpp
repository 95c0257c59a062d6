#include "RandomJourney.h"

#include "core/Config.h"
#include "core/Scheduler.h"
#include "domain/account/AuthManager.h"
#include "features/start/LoadScreen.h"
#include "transport/RequestManager.h"
#include "ui/navigation/BaseHandler.h"
#include "ui/navigation/TabNavigator.h"
#include "ui/popups/PopupLayer.h"
#include "ui/popups/SearchDrawer.h"

#include <QDir>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QQuickWindow>
#include <QTest>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// An event that takes this long has hung, even under the sanitizers on a busy machine.
constexpr unsigned kHangSeconds = 120;
// A transition still spans a frame or two.
constexpr double kSpeed = 15;
constexpr int kDeedsInReport = 25;

QString currentPlace()
{
    const Presenter *top = PopupLayer::shared().topModal();
    if (!top)
        top = BaseHandler::root().navigator().activeScreen();
    if (const auto *tabs = top->property("tabs").value<TabNavigator *>(); tabs && tabs->selectedTab())
        top = tabs->selectedTab();
    return QMetaEnum::fromType<Screens::Id>().valueToKey(top->id());
}

bool isLoading()
{
    const auto *screen = BaseHandler::root().activeScreen<LoadScreen>();
    return !RequestManager::requests().isEmpty() ||
           (screen && screen->currentState() == Config::app_state_loading && !PopupLayer::shared().hasModal());
}

bool isPastStart()
{
    return BaseHandler::root().navigator().rootScreenId() == Screens::MAIN;
}

} // namespace

RandomJourney::RandomJourney()
{
    // Qt and the web engine reach loopback directly, and everything else through this proxy, where nobody listens.
    QNetworkProxy::setApplicationProxy({QNetworkProxy::HttpProxy, "127.0.0.1", 1});
    qputenv("HOME", m_home.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    Scheduler::setSpeed(kSpeed);
    alarm(kHangSeconds);
}

RandomJourney::~RandomJourney()
{
    QStringList places;
    for (const auto &[place, events] : m_eventsByPlace.asKeyValueRange())
        places.append(QString("%1 %2").arg(place).arg(events));
    std::cout << "Events by place: " << places.join(", ").toStdString() << std::endl;
    if (HasFailure())
        std::cout << "The last events:\n" << m_deeds.join('\n').toStdString() << std::endl;
}

void RandomJourney::begin(int seed)
{
    std::cout << "ZORVIK_SEED=" << seed << std::endl;
    m_random.seed(seed);
    m_monkey.emplace(*window(), m_random.generate());
    fenceIn();
}

void RandomJourney::fenceIn()
{
    const QString pictures = m_home.filePath("Pictures");
    QDir().mkpath(pictures);
    window()->grabWindow().save(pictures + "/stage.png");
    QObject::connect(&PopupLayer::shared(), &PopupLayer::added, window(), [pictures](BasePopup *popup) {
        // The camera's stand-in shows a folder in a search drawer, and ".." leads out of it.
        const auto *drawer = qobject_cast<SearchDrawer *>(popup);
        if (drawer && drawer->title().startsWith('/') && drawer->title() != pictures)
            popup->hide();
    });
}

void RandomJourney::wander(int events)
{
    for (; events > 0 && !HasFailure(); --events) {
        const QString place = currentPlace();
        ++m_eventsByPlace[place];
        ++m_eventsByPlace[AuthManager::shared().isAuthed() ? "signed in" : "signed out"];
        note(place + ": " + m_monkey->act(scope(), place));
        // Every third event falls into whatever the one before has set moving.
        if (m_random.bounded(3) != 0)
            settle();
        QTest::qWait(m_random.bounded(8));
    }
}

bool RandomJourney::wanderToMainScreen(int events)
{
    for (settle(); events > 0 && !isPastStart(); --events)
        wander(1);
    return isPastStart();
}

void RandomJourney::takeShortcut()
{
    settle();
    // No guest can leave a screen while a request blocks it, or without answering a dialog.
    for (int tries = 0; tries < 10 && PopupLayer::shared().hasModal(); ++tries) {
        QTest::keyClick(window(), Qt::Key_Back);
        settle();
        if (PopupLayer::shared().hasModal())
            wander(1);
    }
    if (!isPastStart() || PopupLayer::shared().hasModal() || !RequestManager::requests().isEmpty() ||
        BaseHandler::root().activeScreenId() == Screens::BROWSER)
        return;

    BaseHandler::root().navigator().popToRootScreen({});
    settle();
    if (BaseHandler::root().activeScreenId() != Screens::MAIN || PopupLayer::shared().hasModal())
        return;
    if (m_tour.isEmpty()) {
        m_tour = allShortcuts();
        std::ranges::shuffle(m_tour, m_random);
    }
    m_tour.takeLast()(m_random);
    settle();
    note("shortcut to " + currentPlace());
}

void RandomJourney::settle()
{
    std::ignore = waitUntil([this] { return isAtRest() && !isLoading(); }, 5s);
}

void RandomJourney::note(const QString &deed)
{
    alarm(kHangSeconds);
    // A crash leaves no report, so its last events can only be had by printing all.
    if (qEnvironmentVariableIsSet("ZORVIK_TRACE"))
        std::cout << deed.toStdString() << std::endl;
    m_deeds.append(deed);
    if (m_deeds.size() > kDeedsInReport)
        m_deeds.removeFirst();
}
