// The least that a Qt Quick program can be: the baseline of the start benchmark.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 390; height: 800; visible: true }");
    return QGuiApplication::exec();
}
