#include "support/TestSupport.h"

#include <QGuiApplication>

#include <optional>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define ZORVIK_LEAK_CHECK 1
#endif
#endif

int main(int argc, char **argv)
{
    // Windows on one display take the keyboard focus from each other, so tests that run side by side draw off screen.
    const QString platform = qEnvironmentVariable("ZORVIK_TEST_PLATFORM", "offscreen");
    qputenv("QT_QPA_PLATFORM", platform.toUtf8());
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    // Off screen Qt Quick draws in software, and the web engine would warn that it has no graphics context to share.
    // On a display the app's own context is made from the window's, as it is in the app.
    if (platform == u"offscreen")
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    std::optional<QGuiApplication> application;
    {
#ifdef ZORVIK_LEAK_CHECK
        // On a display, the platform plugin opens the graphics driver here. The driver is unloaded at exit, and what
        // it still holds then looks lost to the leak check, which cannot suppress it by name through the driver's
        // frames.
        const __lsan::ScopedDisabler driverState;
#endif
        application.emplace(argc, argv);
    }
    return runTests(argc, argv);
}
