// How long the built app takes to show its main screen, against an empty Qt Quick window; how much memory it needs
// there, against a window that shows a label and one banner picture; and how busy it keeps the processor at rest,
// against a picture of the home screen on which the banner's fade and a ticking label play. Each is measured with the
// OpenGL driver and again with Qt Quick's software renderer, which loads no driver and so shows the app's own share.

#include "Measure.h"
#include "support/Sandbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int kPairs = 9;
constexpr int kMemoryPairs = 3;
constexpr int kIdlePairs = 3;
constexpr double kPrescribedWaitMs = 150;
// Long enough for the home tab to fill, for its pictures to arrive and for the banner to have turned once.
constexpr int kSettleMs = 6000;
constexpr int kIdleMs = 10000;

enum class Renderer { Driver, Software };

/// A program that reports its frames through Qt's own log.
class Run {
public:
    Run(const QString &program, const QStringList &arguments, Renderer renderer) : m_renderer(renderer)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        QString rules = "zorvik.navigation.info=true;";
        if (renderer == Renderer::Software) {
            environment.insert("QT_QUICK_BACKEND", "software");
            rules += "qt.scenegraph.softwarecontext.renderer.debug=true;qt.scenegraph.time.renderloop.debug=true";
        } else {
            rules += "qt.scenegraph.time.render*.debug=true";
        }
        environment.insert("QT_LOGGING_RULES", rules);
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        m_process.setProcessEnvironment(environment);
        m_process.setReadChannel(QProcess::StandardError);
        m_sinceStart.start();
        m_process.start(program, arguments);
    }

    ~Run()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    /// Gives the line.
    QByteArray waitForLine(const char *part)
    {
        for (;;) {
            while (!m_process.canReadLine()) {
                if (!m_process.waitForReadyRead())
                    qFatal("The program never logged \"%s\"", part);
            }
            if (QByteArray line = m_process.readLine(); line.contains(part))
                return line;
        }
    }

    /// Gives the time since the process was started.
    double waitForFrame()
    {
        if (m_renderer == Renderer::Software) {
            // The software renderer runs on the GUI thread, so its next turn began after the last line read. It also
            // logs turns in which nothing needed painting: those name an empty region.
            while (waitForLine("render QRegion(").contains("QRegion(null)")) {
            }
            waitForLine("Frame rendered");
        } else {
            // An earlier frame may still be on its way, so the next one is followed from its beginning. The render
            // thread also reports turns in which it drew nothing; only the renderer's own line proves a picture.
            for (const char *step :
                 {"polishAndSync: start", "syncAndRender: start", "time in renderer", "frame rendered"})
                waitForLine(step);
        }
        return static_cast<double>(m_sinceStart.nsecsElapsed()) / 1e6;
    }

    void wait(int ms) { m_process.waitForFinished(ms); }

    double peakMemoryAtRest()
    {
        wait(kSettleMs);
        return Measure::memoryOf(pid(), "VmHWM");
    }

    double cpuSecondsAtRest()
    {
        wait(kSettleMs);
        const double before = Measure::cpuSecondsOf(pid());
        wait(kIdleMs);
        return Measure::cpuSecondsOf(pid()) - before;
    }

private:
    pid_t pid() const { return static_cast<pid_t>(m_process.processId()); }

    Renderer m_renderer;
    QProcess m_process;
    QElapsedTimer m_sinceStart;
};

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    Sandbox sandbox("one-restaurant");
    sandbox.patchNotifications({{"items", QJsonArray()}});
    const QTemporaryDir data;
    QFile defaults(data.filePath("userdefaults"));
    defaults.open(QIODevice::WriteOnly);
    defaults.write(R"({"locale": "en_US"})");
    defaults.close();

    const auto startApp = [&](Renderer renderer) {
        auto run = std::make_unique<Run>(
            APP_PROGRAM, QStringList{"--api-url", sandbox.apiUrl(), "--data-dir", data.path(), "--device", "android"},
            renderer);
        run->waitForLine("Showing mainScreen");
        return run;
    };
    const auto startBaseline = [](Renderer renderer, const QStringList &arguments = {}) {
        return std::make_unique<Run>(EMPTY_WINDOW_PROGRAM, arguments, renderer);
    };
    const QStringList drawn{"--drawn", SANDBOX_PICTURES "/banner-bonuses.png"};
    const QStringList banner{"--banner", HOME_SCREEN, SANDBOX_PICTURES "/news-pizza.png",
                             SANDBOX_PICTURES "/news-coffee.png"};

    // The pair that warms the caches also downloads the account data.
    Measure::Report report;
    for (const Renderer renderer : {Renderer::Driver, Renderer::Software}) {
        const bool isSoftware = renderer == Renderer::Software;
        const std::string suffix = isSoftware ? "_software" : "";
        report.add(("start_ratio" + suffix).c_str(),
                   Measure::medianRatio(
                       kPairs, [&] { return startApp(renderer)->waitForFrame() - kPrescribedWaitMs; },
                       [&] { return startBaseline(renderer)->waitForFrame(); }),
                   isSoftware ? 1.5 : 1.4);
        report.add(("memory_ratio" + suffix).c_str(),
                   Measure::medianRatio(
                       kMemoryPairs, [&] { return startApp(renderer)->peakMemoryAtRest(); },
                       [&] { return startBaseline(renderer, drawn)->peakMemoryAtRest(); }),
                   isSoftware ? 1.55 : 1.18);
        report.add(("idle_cpu_ratio" + suffix).c_str(),
                   Measure::medianRatio(
                       kIdlePairs, [&] { return startApp(renderer)->cpuSecondsAtRest(); },
                       [&] { return startBaseline(renderer, banner)->cpuSecondsAtRest(); }),
                   isSoftware ? 1.25 : 1.3);
    }
    if (sandbox.count(Sandbox::kArchive) != 1)
        qFatal("The app did not start from its cached data");
    return report.exitCode();
}
