// The baselines of the start benchmark, each the least that a Qt Quick program can be while it shows what it shows:
//   (no option)                      an empty window, the baseline of starting;
//   --drawn PICTURE                  a label and one banner picture, the baseline of memory;
//   --banner SCREEN PICTURE PICTURE  a picture of the whole home screen with two banner pictures that cross-fade where
//                                    its banner lies and a label that changes every second, the baseline of a home
//                                    screen at rest.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

namespace {

// Where the home screen of a phone-sized window shows its news banner, and the countdown on it, in points.
constexpr auto kBanner = "x: 8; y: 136; width: 374; height: 187";
constexpr auto kCountdown = "x: 32; anchors.bottom: parent.bottom; anchors.bottomMargin: 18";

QString url(const QString &file)
{
    return QUrl::fromLocalFile(file).toString();
}

QByteArray picture(const QString &file, const QString &more = {})
{
    return QStringLiteral("Image {\n"
                          "    anchors.fill: parent; source: \"%1\"; %2\n"
                          "    fillMode: Image.PreserveAspectCrop; sourceSize: Qt.size(width, height)\n"
                          "}\n")
        .arg(url(file), more)
        .toUtf8();
}

// The turns of the app's banner: 3 s at rest, then a fade of 0.3 s to the other picture.
QByteArray banner(const QString &even, const QString &odd)
{
    return QByteArray("Item {\n    ") + kBanner + "\n" + picture(even, "visible: odd.opacity < 1") +
           picture(odd, "id: odd; opacity: 0; visible: opacity > 0\n"
                        "    SequentialAnimation on opacity {\n"
                        "        loops: Animation.Infinite\n"
                        "        PauseAnimation { duration: 3000 }\n"
                        "        NumberAnimation { to: 1; duration: 300 }\n"
                        "        PauseAnimation { duration: 3000 }\n"
                        "        NumberAnimation { to: 0; duration: 300 }\n"
                        "    }") +
           "Text { id: label; color: \"white\"; text: new Date().toLocaleTimeString(); " + kCountdown + " }\n" + "}\n";
}

} // namespace

int main(int argc, char **argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QByteArray content;
    if (arguments.size() == 3 && arguments[1] == "--drawn") {
        content = "Text { text: new Date().toLocaleTimeString() }\n"
                  "Item { x: 16; y: 96; width: 358; height: 180\n" +
                  picture(arguments[2]) + "}\n";
    } else if (arguments.size() == 5 && arguments[1] == "--banner") {
        content = picture(arguments[2]) + banner(arguments[3], arguments[4]) +
                  "Timer {\n"
                  "    interval: 1000; repeat: true; running: true\n"
                  "    onTriggered: label.text = new Date().toLocaleTimeString()\n"
                  "}\n";
    } else if (arguments.size() != 1) {
        qFatal("Usage: empty_window [--drawn PICTURE | --banner SCREEN PICTURE PICTURE]");
    }
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow {\n    width: 390; height: 800; visible: true\n" + content + "}\n");
    return QGuiApplication::exec();
}
