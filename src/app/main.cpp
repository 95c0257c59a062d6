#include "app/CommandLine.h"
#include "app/Startup.h"
#include "core/Config.h"
#include "platform/KeychainStore.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(Config::appId());
    QCoreApplication::setApplicationVersion(Config::appVersion());
    // Before the application exists, so that --help and a bad option need no display.
    if (const std::optional<int> exitCode = CommandLine::apply(argc, argv))
        return *exitCode;

    // Lets the web engine load with the first page instead of now.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    const Startup startup([](const QUrl &api) { return std::make_unique<KeychainStore>(Config::appId(), api); });
    return QGuiApplication::exec();
}
