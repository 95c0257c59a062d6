#include "app/CommandLine.h"
#include "app/Startup.h"
#include "core/Config.h"
#include "platform/KeychainStore.h"

#include <QGuiApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

    const QGuiApplication application(argc, argv);
    const Startup startup([](const QUrl &api) { return std::make_unique<KeychainStore>(Config::appId(), api); });
    return QGuiApplication::exec();
}
