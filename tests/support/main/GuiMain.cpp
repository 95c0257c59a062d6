#include "support/TestSupport.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    // Windows on one display take the keyboard focus from each other, so tests that run side by side draw off screen.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("ZORVIK_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QGuiApplication application(argc, argv);
    return runTests(argc, argv);
}
