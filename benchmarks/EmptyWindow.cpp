// The least that a Qt Quick program can be: the baseline of the start benchmark. With --ticking its one label changes
// every second, as the baseline of a screen at rest that shows a clock.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    if (QGuiApplication::arguments().contains(QStringLiteral("--ticking"))) {
        engine.loadData("import QtQuick\n"
                        "Window {\n"
                        "    width: 390; height: 800; visible: true\n"
                        "    Text { id: label; text: new Date().toLocaleTimeString() }\n"
                        "    Timer {\n"
                        "        interval: 1000; repeat: true; running: true\n"
                        "        onTriggered: label.text = new Date().toLocaleTimeString()\n"
                        "    }\n"
                        "}");
    } else {
        engine.loadData("import QtQuick\nWindow { width: 390; height: 800; visible: true }");
    }
    return QGuiApplication::exec();
}
