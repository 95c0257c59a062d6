#include "support/journey/Journey.h"

#include "app/Startup.h"
#include "core/Config.h"
#include "core/DocumentsManager.h"
#include "core/Folders.h"
#include "core/Json.h"
#include "platform/LinkOpener.h"
#include "platform/simulated/SimulatedDevice.h"
#include "support/StandInStore.h"
#include "transport/RequestManager.h"

#include <QMutex>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>

namespace {

constexpr double kSpeed = 6;

// What a test hands to the process of an earlier run.
constexpr char kRunNumber[] = "ZORVIK_JOURNEY_RUN";
constexpr char kRunData[] = "ZORVIK_JOURNEY_DATA";
constexpr char kRunKeyring[] = "ZORVIK_JOURNEY_KEYRING";
constexpr char kRunSandbox[] = "ZORVIK_JOURNEY_SANDBOX";

QMutex logMutex;
QStringList loggedLines;

bool isEarlierRun()
{
    return qEnvironmentVariableIsSet(kRunNumber);
}

// The app's own categories warn of failing servers and disks, which journeys provoke on purpose.
bool isDefect(const QString &category, const QString &message)
{
    // Qt 6.4's remarks on itself.
    static const QStringList remarks{
        "XDG_RUNTIME_DIR",
        // The web engine is loaded only with the first page, and its QML module registers three types wrongly.
        R"(^QtWebEngineQuick::initialize\(\) called with QCoreApplication object already created)",
        "^QWebEngine(CertificateError|FullScreenRequest|LoadingInfo) is neither a QObject",
        // A list pauses for 16 ms before it prepares more rows. When that begins just as the last animation has ended,
        // Qt stops its animation driver twice, to no effect.
        "^QUnifiedTimer::stopAnimationDriver: driver is not running$",
        // A test ends while a list still prepares rows beyond its edge.
        "being created at engine destruction",
        // A list gives up a row that it prepares beyond its edge after a change has taken the row's place away. Qt
        // names the old place, and lets the row go once it is made.
        "^DelegateModel::cancel: index out range",
    };
    static const QRegularExpression noise(remarks.join('|'));
    if (message.contains(noise))
        return false;
    return category == "default" || category == "qml" || category == "zorvik.theme" || category.startsWith("qt.qml") ||
           category.startsWith("qt.quick");
}

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QMutexLocker lock(&logMutex);
    loggedLines.append(message);
    if (type == QtFatalMsg)
        std::cerr << message.toStdString() << std::endl;
    else if (type != QtDebugMsg && type != QtInfoMsg && isDefect(context.category, message))
        ADD_FAILURE() << "Warning: " << message.toStdString();
}

} // namespace

Journey::Journey()
{
    qInstallMessageHandler(recordMessage);
    Scheduler::setSpeed(kSpeed);
    useDevice(qEnvironmentVariable("ZORVIK_DEVICE", "android"));
    LinkOpener::setLauncher([this](const QUrl &link) {
        m_openedLinks.append(link);
        return true;
    });
    if (isEarlierRun()) {
        Folders::setRoot(qEnvironmentVariable(kRunData));
        m_sandbox = std::make_unique<Sandbox>(QUrl(qEnvironmentVariable(kRunSandbox)));
    }
}

Journey::~Journey()
{
    m_startup.reset();
    qInstallMessageHandler(nullptr);
}

void Journey::useScenario(const QString &name)
{
    if (!isEarlierRun())
        m_sandbox = std::make_unique<Sandbox>(name);
}

void Journey::useDevice(const QString &name)
{
    ASSERT_TRUE(SimulatedDevice::select(name));
}

Sandbox &Journey::sandbox()
{
    if (!m_sandbox)
        m_sandbox = std::make_unique<Sandbox>();
    return *m_sandbox;
}

void Journey::launch()
{
    Config::setApiUrl(sandbox().apiUrl());
    m_startup =
        std::make_unique<Startup>([this](const QUrl &) { return std::make_unique<StandInStore>(keyringFolder()); });
    // At once, so that no toast is missed.
    const auto watch = QObject::connect(m_startup.get(), &Startup::changed, [this, isWatching = false]() mutable {
        if (m_startup->root() && !std::exchange(isWatching, true))
            watchToasts();
    });
    if (!waitUntil([this] { return m_startup->root() != nullptr; }))
        throw std::runtime_error("The app did not start");
    QObject::disconnect(watch);
}

void Journey::launch(const Setup &setup)
{
    if (!setup.locale.isEmpty())
        LocalesManager::shared().setCurrent(setup.locale);
    if (setup.owner)
        DocumentsManager::shared().write("zorvikpersonal.json", QJsonObject{{"ownerId", QString::number(setup.owner)}});
    if (!setup.signedInAs.isEmpty())
        StandInStore(keyringFolder()).write("auth", Json::serialize(sandbox().signIn(setup.signedInAs)));
    launch();
}

void Journey::startAtHome(const Setup &setup)
{
    sandbox().patchNotifications({{"items", QJsonArray()}});
    launch(setup);
    seeScreen(Screens::MAIN);
    waitForReplies();
}

QByteArray Journey::inEarlierRun(const EarlierRun &how, const std::function<void()> &steps)
{
    const int number = ++m_earlierRuns;
    if (isEarlierRun()) {
        if (number != qEnvironmentVariableIntValue(kRunNumber))
            return {};
        steps();
        // Ends the test without failing it; what follows in it belongs to later runs.
        throw testing::AssertionException(testing::TestPartResult(testing::TestPartResult::kSuccess, "", 0, ""));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kRunNumber, QString::number(number));
    environment.insert(kRunData, Folders::storage());
    environment.insert(kRunKeyring, keyringFolder());
    environment.insert(kRunSandbox, sandbox().origin());
    if (!how.home.isEmpty()) {
        environment.insert("HOME", how.home);
        for (const char *folder : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
            environment.remove(folder);
    }
    // A killed run cannot remove its own temporary folders.
    const QTemporaryDir leftovers;
    if (how.isKilled)
        environment.insert("TMPDIR", leftovers.path());
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();

    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    const auto ending = how.isKilled ? std::pair(QProcess::CrashExit, SIGKILL) : std::pair(QProcess::NormalExit, 0);
    if (!run.waitForFinished(-1) || std::pair(run.exitStatus(), run.exitCode()) != ending)
        throw std::runtime_error("The earlier run failed:\n" + run.readAll().toStdString());
    return run.readAll();
}

void Journey::waitForRequests(const QString &method, int count)
{
    waitFor([&] { return sandbox().count(method) >= count; }, QString("%1 of %2").arg(count).arg(method));
}

void Journey::waitForReplies()
{
    waitFor([] { return RequestManager::requests().isEmpty(); }, "the replies");
}

QStringList Journey::logLines()
{
    const QMutexLocker lock(&logMutex);
    return loggedLines;
}

QQuickWindow *Journey::window() const
{
    return &m_startup->window();
}

QString Journey::keyringFolder() const
{
    return qEnvironmentVariable(kRunKeyring, m_keyring.path());
}
