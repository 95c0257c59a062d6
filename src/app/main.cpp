#include "app/CommandLine.h"
#include "app/Startup.h"
#include "core/Config.h"
#include "platform/KeychainStore.h"

#include <QGuiApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// Read by Qt Quick when it makes the first window, which is too late for the choice that depends on it.
bool usesSoftwareRenderer()
{
    return qEnvironmentVariable("QT_QUICK_BACKEND", qEnvironmentVariable("QMLSCENE_DEVICE")) == u"software";
}

} // namespace

int main(int argc, char **argv)
{
#ifdef __GLIBC__
    // Large blocks, such as decoded pictures and downloads, go back to the system when freed. Otherwise the allocator
    // raises this bound to the largest block freed so far and keeps all later ones of that size in its heaps.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QCoreApplication::setApplicationName(Config::appId());
    QCoreApplication::setApplicationVersion(Config::appVersion());
    // Before the application exists, so that --help and a bad option need no display.
    if (const std::optional<int> exitCode = CommandLine::apply(argc, argv))
        return *exitCode;

    // Lets the web engine load with the first page instead of now. The shared context opens the graphics driver at
    // once; Qt Quick's software renderer draws without one, and so does the web engine beside it.
    if (!usesSoftwareRenderer())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    const Startup startup([](const QUrl &api) { return std::make_unique<KeychainStore>(Config::appId(), api); });
    return QGuiApplication::exec();
}
