#include "app/Startup.h"

#include "core/Scheduler.h"
#include "platform/DeviceManager.h"
#include "platform/NativeDevice.h"
#include "ui/controls/ZoomedPicture.h"
#include "ui/theme/AppTranslates.h"
#include "ui/theme/SplashScreens.h"
#include "ui/theme/TextFormat.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQmlEngine>

using namespace std::chrono_literals;

namespace {

Q_LOGGING_CATEGORY(lcStartup, "zorvik.startup")

// The native stage's own colour, which shows until the first screen covers it.
const QColor kStageColor{0x1f1f1f};

// Time for the platform to settle the stage's size, and then to draw the launch picture.
constexpr auto kStageDelay = 50ms;
constexpr auto kRootDelay = 100ms;
constexpr auto kLaunchPictureLinger = 300ms;
// What a returning guest sees first: the load screen, then the main screen on its home tab and the tab beside it.
constexpr const char *kFirstViews[] = {"Start/LoadView", "Home/MainScreenView", "Home/MainHomeView",
                                       "Contacts/MainAboutView"};

} // namespace

Startup::Startup(Main::StoreFactory makeStore) : m_makeStore(std::move(makeStore))
{
    // The wait runs while the window and its engine are made.
    Scheduler::after(DeviceManager::shared().isIos() ? 0ms : kStageDelay, this, [this] { showLaunchPicture(); });
    m_window = std::make_unique<QQuickView>();
    openWindow();
    compileFirstViews();
}

Startup::~Startup()
{
    // The views go before the objects that they are bound to.
    m_window->disconnect(this);
    m_window.reset();
}

void Startup::openWindow()
{
    const QSize stage = NativeDevice::current().profile().stageSize;
    m_window->setTitle(QStringLiteral("Zorvik"));
    m_window->setColor(kStageColor);
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->resize(stage);
    m_window->setMinimumSize(stage);
    m_window->setMaximumSize(stage);
    m_window->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_window->setInitialProperties({{"startup", QVariant::fromValue(this)}});
    m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Zorvik/App/StageView.qml")));
    m_window->installEventFilter(this);
    // Going to the background needs nothing here: Qt stops drawing a window that cannot be seen by itself.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            this_activateHandler();
    });
    m_window->show();
}

// While the platform settles the stage and the launch picture shows, the engine compiles on its own thread.
void Startup::compileFirstViews()
{
    // The load screen covers the stage with the launch picture.
    ZoomedPicture::scaleAhead(QStringLiteral("splash"), NativeDevice::current().profile().stageSize,
                              ZoomedPicture::scaleFactor(m_window->devicePixelRatio()));
    TextFormat::loadAhead();
    AppTranslates::readAhead();
    for (const char *view : kFirstViews) {
        const QUrl url(QStringLiteral("qrc:/qt/qml/Zorvik/%1.qml").arg(QLatin1String(view)));
        m_firstViews.push_back(std::make_unique<QQmlComponent>(m_window->engine(), url, QQmlComponent::Asynchronous));
    }
}

void Startup::showLaunchPicture()
{
    // The stage has settled; the device record's id picks the edition before the text formats are made.
    DeviceManager::shared().init(m_window->width(), m_window->height());
    if (DeviceManager::shared().isIos()) {
        const DeviceProfile profile = NativeDevice::current().profile();
        m_splash = SplashScreens::forResolution(profile.stageSize * profile.density);
        emit changed();
    }
    Scheduler::after(kRootDelay, this, [this] { startRoot(); });
    // The launch picture is on show, and the main thread would only wait.
    TextFormat::openFaces();
}

void Startup::startRoot()
{
    auto root = std::make_unique<Main>();
    root->init(m_makeStore);
    m_root = std::move(root);
    m_showsAge = true;
    emit changed();
    awaitFirstScreen();
}

// The launch picture stays until the root shows its first screen, and a little longer.
void Startup::awaitFirstScreen()
{
    const bool hasScreen = m_root->navigator().activeScreenId() != Screens::NONE;
    Scheduler::after(kLaunchPictureLinger, this, [this, hasScreen] {
        if (hasScreen)
            splash_completeHandler();
        else
            awaitFirstScreen();
    });
}

void Startup::splash_completeHandler()
{
    m_firstViews.clear();
    ZoomedPicture::forgetAhead();
    m_splash.clear();
    m_showsAge = false;
    emit changed();
}

void Startup::this_activateHandler()
{
    if (m_root)
        m_root->this_activateHandler();
}

void Startup::this_uncoughtErrorHandler(const QString &message)
{
    qCWarning(lcStartup) << "Uncaught error:" << message;
}

bool Startup::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_root)
        return false;
    const auto *press = static_cast<QKeyEvent *>(event);
    const bool isBack = press->key() == Qt::Key_Escape || press->key() == Qt::Key_Back;
    const bool isMenu = press->key() == Qt::Key_F10 || press->key() == Qt::Key_Menu;
    // One press does one thing, however long it is held.
    if (isBack && !press->isAutoRepeat())
        m_root->pressBackKey();
    if (isMenu && !press->isAutoRepeat())
        m_root->pressMenuKey();
    return isBack || isMenu;
}
