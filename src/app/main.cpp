#include "app/CommandLine.h"
#include "app/Startup.h"
#include "core/Config.h"
#include "platform/KeychainStore.h"

#include <QGuiApplication>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// Logs an exception that an event handler let through, and goes on.
class Application : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QGuiApplication::notify(receiver, event);
        } catch (const std::exception &error) {
            Startup::this_uncoughtErrorHandler(QString::fromUtf8(error.what()));
        } catch (...) {
            Startup::this_uncoughtErrorHandler(QStringLiteral("an exception of an unknown type"));
        }
        return false;
    }
};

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

    Application application(argc, argv);
    const Startup startup([](const QUrl &api) { return std::make_unique<KeychainStore>(Config::appId(), api); });
    return QGuiApplication::exec();
}
